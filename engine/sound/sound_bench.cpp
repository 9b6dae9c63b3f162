// How long the caller waits for a cue: opening the device, then each drill cue warm.
// Prints figures only. SDL_AUDIODRIVER chooses the driver (dummy, disk, ...).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "cue_sounds.h"
#include "drill_cues.h"
#include "launcher_cues.h"
#include "menu_tune.h"
#include "play_cue.h"
#include "sdl_media_control.h"
#include "wav_file.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Counts microseconds as a double, so a cue that returns in under a microsecond still shows its
// fraction instead of rounding down to zero.
double MicrosecondsOf(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// Times only the caller's side of PlayCue, from the call to its return, which is how long the
// caller is held, not how long the sound plays.
double TimeCue(drill::MediaControl& control, const drill::Cue& cue) {
  const auto start = Clock::now();
  drill::PlayCue(control, cue);
  return MicrosecondsOf(Clock::now() - start);
}

// Sorts a copy, then reads the median at size/2 and the 99% figure at size*99/100. With 1000 times
// that is index 990. With the 20 launcher times it is index 19, so that row's 99% column equals
// its worst.
void PrintRow(const char* name, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%-22s %8zu %12.1f %12.1f %12.1f\n", name, times.size(), times[times.size() / 2],
              times[times.size() * 99 / 100], times.back());
}

}  // namespace

int main() {
  // A random suffix keeps two runs at once from sharing a folder. The cue waves and smusic.mid are
  // then written by bare name into it, once it is the working folder.
  const fs::path folder =
      fs::temp_directory_path() / ("sound-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  fs::current_path(folder);
  for (const drill::CueSound& sound : drill::MakeCueSounds()) {
    drill::WriteWav(sound.file_name, sound.samples, drill::kCueSampleRate);
  }
  {
    const std::string tune = drill::MakeMenuTune();
    std::ofstream("smusic.mid", std::ios::binary).write(tune.data(), std::streamsize(tune.size()));
  }
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  std::printf("driver: %s, buffer: 1024 frames at 44100 Hz\n", driver ? driver : "(default)");
  {
    // The control lives in this block, so it is destroyed before the folder it plays from is
    // removed.
    drill::SdlMediaControl control;
    // The first cue opens the device.
    const double first = TimeCue(control, drill::kNextProblemCue);
    std::printf("%-22s %12.1f us\n", "first cue (opens)", first);

    std::printf("%-22s %8s %12s %12s %12s\n", "cue", "count", "median us", "99% us",
                "worst us");
    const std::pair<const char*, const drill::Cue*> cues[] = {
        {"right answer", &drill::kRightAnswerCue},
        {"wrong answer", &drill::kWrongAnswerCue},
        {"next problem", &drill::kNextProblemCue},
        {"end asked", &drill::kEndAskedCue},
    };
    for (const auto& [name, cue] : cues) {
      std::vector<double> times;
      for (int i = 0; i < 1000; ++i) times.push_back(TimeCue(control, *cue));
      PrintRow(name, times);
    }
    std::vector<double> music, end_sound, drill_start;
    // The three launcher cues are interleaved 20 times, so each one is timed right after a
    // different cue.
    for (int i = 0; i < 20; ++i) {
      music.push_back(TimeCue(control, drill::kMusicStartCue));
      drill_start.push_back(TimeCue(control, drill::kDrillStartCue));
      end_sound.push_back(TimeCue(control, drill::kEndSoundCue));
    }
    PrintRow("launcher music start", music);
    PrintRow("launcher drill start", drill_start);
    PrintRow("launcher end sound", end_sound);
  }
  std::error_code ignored;
  // Leaves the folder before removing it. The error_code overload of remove_all reports a failed
  // cleanup instead of throwing.
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder, ignored);
  return 0;
}
