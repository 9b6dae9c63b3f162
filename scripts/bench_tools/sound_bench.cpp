// How long a cue takes: the real control's work for each cue (on the sound thread, in the
// programs), the same with sound files that are not plain files, and the wait of a caller that
// hands cues to the sound thread. Prints figures only. SDL_AUDIODRIVER chooses the driver.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <vector>

#include "cue_sounds.h"
#include "drill_cues.h"
#include "launcher_cues.h"
#include "lazy_media_control.h"
#include "menu_tune.h"
#include "play_cue.h"
#include "sdl_media_control.h"
#include "wav_file.h"

namespace {

// The drill's four cues, by the moment they mark.
const std::pair<const char*, const drill::Cue*> kDrillCues[] = {
    {"right answer", &drill::kRightAnswerCue},
    {"wrong answer", &drill::kWrongAnswerCue},
    {"next problem", &drill::kNextProblemCue},
    {"end asked", &drill::kEndAskedCue},
};

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MicrosecondsOf(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double TimeCue(drill::MediaControl& control, const drill::Cue& cue) {
  const auto start = Clock::now();
  drill::PlayCue(control, cue);
  return MicrosecondsOf(Clock::now() - start);
}

void PrintHeader(const char* title) {
  std::printf("%s\n%-22s %8s %12s %12s %12s\n", title, "cue", "count", "median us", "99% us", "worst us");
}

void PrintRow(const char* name, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%-22s %8zu %12.1f %12.1f %12.1f\n", name, times.size(), times[times.size() / 2],
              times[times.size() * 99 / 100], times.back());
}

// The shipped wrong-answer chime with the sample rate its header claims set to `rate`.
void WriteChimes2AtRate(int rate) {
  for (const drill::CueSound& sound : drill::MakeCueSounds()) {
    if (sound.file_name == "Chimes2.wav") drill::WriteWav(sound.file_name, sound.samples, rate);
  }
}

}  // namespace

int main() {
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
    drill::SdlMediaControl control;
    // The first cue opens the device.
    const double first = TimeCue(control, drill::kNextProblemCue);
    std::printf("%-22s %12.1f us\n", "first cue (opens)", first);

    PrintHeader("the real control, each cue warm:");
    for (const auto& [name, cue] : kDrillCues) {
      std::vector<double> times;
      for (int i = 0; i < 1000; ++i) times.push_back(TimeCue(control, *cue));
      PrintRow(name, times);
    }
    std::vector<double> music, end_sound, drill_start;
    for (int i = 0; i < 20; ++i) {
      music.push_back(TimeCue(control, drill::kMusicStartCue));
      drill_start.push_back(TimeCue(control, drill::kDrillStartCue));
      end_sound.push_back(TimeCue(control, drill::kEndSoundCue));
    }
    PrintRow("launcher music start", music);
    PrintRow("launcher drill start", drill_start);
    PrintRow("launcher end sound", end_sound);
  }

  // Names that point at what is not a cue's plain file: the first cue learns it, the rest pay
  // nothing for it. A fresh control for each, as a program starting with such a file has.
  PrintHeader("wrong answer, Chimes2.wav not a plain file (the first cue included):");
  const std::pair<const char*, void (*)()> bad_files[] = {
      {"-> /dev/zero", [] { fs::create_symlink("/dev/zero", "Chimes2.wav"); }},
      {"-> /dev/urandom", [] { fs::create_symlink("/dev/urandom", "Chimes2.wav"); }},
      {"a FIFO", [] { ::mkfifo("Chimes2.wav", 0644); }},
      {"a folder", [] { fs::create_directory("Chimes2.wav"); }},
      {"1.9 GB sparse", [] {
         std::ofstream("Chimes2.wav", std::ios::binary) << "RIFF\xff\xff\xff\x7fWAVEfmt ";
         fs::resize_file("Chimes2.wav", std::uintmax_t(1900) << 20);
       }},
      {"rate field 1 Hz", [] { WriteChimes2AtRate(1); }},
      {"rate field 7 Hz", [] { WriteChimes2AtRate(7); }},
      {"MIDI data", [] {
         const std::string tune = drill::MakeMenuTune();
         std::ofstream("Chimes2.wav", std::ios::binary).write(tune.data(), std::streamsize(tune.size()));
       }},
  };
  for (const auto& [name, make] : bad_files) {
    std::error_code ignored;
    fs::remove_all("Chimes2.wav", ignored);
    make();
    drill::SdlMediaControl control;
    control.SetFileName(u"not-there.wav");
    control.SetCommand(u"Open");  // opens the device, outside the figures
    std::vector<double> times;
    for (int i = 0; i < 1000; ++i) times.push_back(TimeCue(control, drill::kWrongAnswerCue));
    std::printf("%-22s first %.1f us\n", name, times.front());
    PrintRow(name, times);
  }
  fs::remove_all("Chimes2.wav");
  WriteChimes2AtRate(drill::kCueSampleRate);

  // What the window's thread waits for: handing the cue over.
  {
    drill::LazyMediaControl control(SOUND_MODULE);
    control.Preload();
    PrintHeader("the window's wait, handing cues to the sound thread:");
    for (const auto& [name, cue] : kDrillCues) {
      std::vector<double> times;
      for (int i = 0; i < 1000; ++i) {
        times.push_back(TimeCue(control, *cue));
        // A pupil's pace, roughly: the thread is never hundreds of cues behind.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
      }
      PrintRow(name, times);
    }
  }
  std::error_code ignored;
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder, ignored);
  return 0;
}
