// The SDL backend, heard through SDL's disk driver (which writes what it mixes to a file)
// and run through drivers that cannot play at all.
#include "sdl_media_control.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "drill_cues.h"
#include "launcher_cues.h"
#include "midi_file.h"
#include "play_cue.h"
#include "wav_file.h"

namespace drill {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr std::size_t kBytesPerSecond = kRate * 2 * 2;  // 16-bit stereo
constexpr double kBlockSeconds = 0.01;

// A fresh folder that is the current one for the test's life: cue files are bare names.
class CurrentFolder {
 public:
  CurrentFolder() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("drillsound-" + std::to_string(seed()));
    fs::create_directories(path_);
    previous_ = fs::current_path();
    fs::current_path(path_);
  }
  ~CurrentFolder() {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_, previous_;
};

void WriteTone(const fs::path& path, double seconds, double frequency, double amplitude) {
  std::vector<float> samples(std::size_t(seconds * kRate));
  const double ramp = 0.005 * kRate;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double edge = std::min(double(i), double(samples.size() - 1 - i));
    const double gain = std::min(1.0, edge / ramp);
    samples[i] = float(amplitude * gain * std::sin(2 * std::numbers::pi * frequency * i / kRate));
  }
  ASSERT_TRUE(WriteWav(path, samples, kRate));
}

// Three piano notes, a second and a half in all.
void WriteShortTune(const fs::path& path) {
  MidiTrack track;
  track.Tempo(0, 120);
  track.Program(0, 0, 0);
  int tick = 0;
  for (int key : {60, 64, 67}) {
    track.Note(std::uint32_t(tick), 400, 0, key, 110);
    tick += 480;
  }
  const std::string bytes = EncodeMidiFile({track}, 480);
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

void UseDiskDriver(const fs::path& output) {
  UseDriver("disk");
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  unsetenv("SDL_DISKAUDIODELAY");
}

// Waits until the disk driver has written this much sound, or gives up after a long while
// (the caller then finds too little output and fails on that).
void WaitForOutput(const fs::path& output, double seconds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto wanted = std::uintmax_t(seconds * kBytesPerSecond);
  while (std::chrono::steady_clock::now() < give_up) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(output, error);
    if (!error && size >= wanted) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// How much sound the disk driver has written so far. The tests take their moments from it,
// not from the wall clock, so a busy machine that wakes them late cannot move the goalposts.
double OutputSeconds(const fs::path& output) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(output, error);
  return error ? 0.0 : double(size) / kBytesPerSecond;
}

struct Heard {
  double seconds = 0;          // all the output
  double audible_seconds = 0;  // blocks with sound in them
  double peak = 0;             // of the left channel, 1 is full scale
  // Frequency at the end of the last stretch of sound, from its zero crossings.
  double last_frequency = 0;
};

Heard Listen(const fs::path& output) {
  std::ifstream in(output, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<double> left;
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    const auto low = std::uint8_t(bytes[i]), high = std::uint8_t(bytes[i + 1]);
    left.push_back(std::int16_t(std::uint16_t(low | (high << 8))) / 32768.0);
  }
  Heard heard;
  heard.seconds = double(left.size()) / kRate;
  const std::size_t block = std::size_t(kBlockSeconds * kRate);
  std::optional<std::size_t> last_start, last_end;
  for (std::size_t b = 0; b + block <= left.size(); b += block) {
    double energy = 0;
    for (std::size_t i = b; i < b + block; ++i) {
      energy += left[i] * left[i];
      heard.peak = std::max(heard.peak, std::abs(left[i]));
    }
    if (std::sqrt(energy / block) > 0.003) {
      heard.audible_seconds += kBlockSeconds;
      if (!last_end || *last_end != b) last_start = b;
      last_end = b + block;
    }
  }
  // The final tenth of a second of the last stretch, without its edge blocks.
  if (last_start && *last_end - *last_start >= 4 * block) {
    const std::size_t from = std::max(*last_start + block, *last_end - 11 * block);
    const std::size_t to = *last_end - block;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
      if ((left[i - 1] < 0) != (left[i] < 0)) ++crossings;
    }
    heard.last_frequency = crossings / 2.0 / (double(to - from) / kRate);
  }
  return heard;
}

class DiskDriver : public testing::Test {
 protected:
  void SetUp() override { UseDiskDriver(output()); }
  fs::path output() const { return folder_.path() / "heard.raw"; }
  CurrentFolder folder_;
};

TEST_F(DiskDriver, RightAnswerCueSoundsItsFileOnceWhileTheOpenedCopyStaysIdle) {
  WriteTone("Chimes.wav", 0.3, 440, 0.4);
  {
    SdlMediaControl control;
    PlayCue(control, kRightAnswerCue);
    WaitForOutput(output(), 1.0);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, 1.0);
  EXPECT_NEAR(heard.audible_seconds, 0.3, 0.1);
  EXPECT_NEAR(heard.last_frequency, 440, 20);
  // One copy heard: the file that "Open" holds does not play along with the effect.
  EXPECT_GT(heard.peak, 0.3);
  EXPECT_LT(heard.peak, 0.5);
}

TEST_F(DiskDriver, ANewSoundCutsTheEarlierOneOff) {
  double cut = 0;
  WriteTone("Chimes2.wav", 5.0, 330, 0.4);
  WriteTone("Chimes.wav", 0.2, 880, 0.4);
  {
    SdlMediaControl control;
    PlayCue(control, kWrongAnswerCue);
    WaitForOutput(output(), 0.3);
    cut = OutputSeconds(output());
    PlayCue(control, kRightAnswerCue);
    WaitForOutput(output(), cut + 1.5);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, cut + 1.5);
  // Had the long tone gone on, everything after the cut would be sound too.
  EXPECT_LT(heard.audible_seconds, cut + 0.2 + 0.3);
  EXPECT_GT(heard.audible_seconds, 0.3);
  EXPECT_NEAR(heard.last_frequency, 880, 40);
}

TEST_F(DiskDriver, TwoQuickSoundsOfOneFileStartItAgain) {
  double again = 0;
  WriteTone("Chimes2.wav", 0.6, 500, 0.4);
  {
    SdlMediaControl control;
    PlayCue(control, kWrongAnswerCue);
    WaitForOutput(output(), 0.3);
    again = OutputSeconds(output());
    PlayCue(control, kWrongAnswerCue);
    WaitForOutput(output(), again + 1.5);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, again + 1.5);
  // Cut off and started from the beginning: sound up to the second start, then one whole play.
  EXPECT_NEAR(heard.audible_seconds, again + 0.6, 0.15);
  EXPECT_LT(heard.peak, 0.5) << "the two must not play on top of each other";
}

TEST_F(DiskDriver, PlayOfTheHeldWaveSoundsIt) {
  WriteTone("endpinpon.wav", 0.4, 600, 0.4);
  {
    SdlMediaControl control;
    PlayCue(control, kEndSoundCue);
    WaitForOutput(output(), 1.2);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, 1.2);
  EXPECT_NEAR(heard.audible_seconds, 0.4, 0.1);
  EXPECT_NEAR(heard.last_frequency, 600, 25);
}

TEST_F(DiskDriver, PlayOfTheHeldMidiFileSoundsIt) {
  WriteShortTune("smusic.mid");
  {
    SdlMediaControl control;
    PlayCue(control, kMusicStartCue);
    WaitForOutput(output(), 2.5);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, 2.5);
  EXPECT_GT(heard.audible_seconds, 0.5);
  EXPECT_GT(heard.peak, 0.02);
}

TEST_F(DiskDriver, StopHoldsThePlaceAndPlayGoesOnFromIt) {
  double played = 0;
  WriteTone("endpinpon.wav", 2.0, 400, 0.4);
  {
    SdlMediaControl control;
    PlayCue(control, kEndSoundCue);
    WaitForOutput(output(), 1.0);
    PlayCue(control, kDrillStartCue);
    WaitForOutput(output(), OutputSeconds(output()) + 0.6);
    played = OutputSeconds(output());
    control.SetCommand(u"Play");
    WaitForOutput(output(), played + 2.5);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, played + 2.5);
  // Played from its start again it would have sounded for about three seconds in all.
  EXPECT_NEAR(heard.audible_seconds, 2.0, 0.4);
}

TEST_F(DiskDriver, StopOfTheMusicSilencesIt) {
  double stopped = 0;
  WriteShortTune("smusic.mid");
  {
    SdlMediaControl control;
    PlayCue(control, kMusicStartCue);
    WaitForOutput(output(), 0.5);
    stopped = OutputSeconds(output());
    PlayCue(control, kDrillStartCue);
    WaitForOutput(output(), stopped + 2.0);
  }
  const Heard heard = Listen(output());
  ASSERT_GE(heard.seconds, stopped + 2.0);
  // The tune would have sounded for well over a second after the stop.
  EXPECT_LT(heard.audible_seconds, stopped + 0.4);
}

TEST_F(DiskDriver, MissingAndBrokenFilesStaySilentAndLaterCuesStillPlay) {
  std::ofstream("pinpon.wav") << "not a wave file";
  WriteTone("Chimes.wav", 0.3, 700, 0.4);
  {
    SdlMediaControl control;
    PlayCue(control, kEndAskedCue);     // endpinpon.wav is missing
    PlayCue(control, kNextProblemCue);  // pinpon.wav is not a wave file
    PlayCue(control, kMusicStartCue);   // smusic.mid is missing
    // A NUL inside the name must not make it name the shorter "Chimes.wav".
    control.SetFileName(std::u16string(u"Chimes.wav\0x.wav", 16));
    control.SetCommand(u"Sound");
    WaitForOutput(output(), 0.8);
    const Heard silence = Listen(output());
    EXPECT_GE(silence.seconds, 0.8);
    EXPECT_EQ(silence.audible_seconds, 0);
    PlayCue(control, kRightAnswerCue);
    WaitForOutput(output(), 1.8);
  }
  const Heard heard = Listen(output());
  EXPECT_NEAR(heard.audible_seconds, 0.3, 0.1);
  EXPECT_NEAR(heard.last_frequency, 700, 30);
}

// Every command in every order, on a control that cannot play.
void RunEveryCommand(MediaControl& control) {
  for (const Cue* cue : {&kRightAnswerCue, &kWrongAnswerCue, &kNextProblemCue, &kEndAskedCue,
                         &kMusicStartCue, &kEndSoundCue, &kDrillStartCue}) {
    PlayCue(control, *cue);
  }
  for (const char16_t* command : {u"Stop", u"close", u"Play", u"Sound", u"Open", u"Play",
                                  u"Stop", u"Stop", u"Play", u"Close", u"Bogus", u""}) {
    control.SetCommand(command);
  }
}

class DeadDevice : public testing::TestWithParam<const char*> {};

TEST_P(DeadDevice, EveryCommandRunsQuietly) {
  CurrentFolder folder;
  WriteTone("Chimes.wav", 0.2, 440, 0.4);
  WriteTone("endpinpon.wav", 0.2, 440, 0.4);
  WriteShortTune("smusic.mid");
  // A tune whose track runs off the end: the synthesizer has things to say about it.
  std::ofstream("broken.mid", std::ios::binary)
      << std::string("MThd\0\0\0\6\0\1\0\1\1\xE0MTrk\0\0\0\x10\0\xFF\1\xFF\xFF\xFF\xFFgarbage", 36);
  UseDriver(GetParam());
  setenv("PULSE_SERVER", "unix:/nonexistent/pulse/native", 1);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  {
    SdlMediaControl control;
    RunEveryCommand(control);
    RunEveryCommand(control);
    control.SetFileName(u"broken.mid");
    control.SetCommand(u"Open");
    control.SetCommand(u"Play");
    // Time for the mixer to get into the broken track, where the synthesizer complains.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  unsetenv("PULSE_SERVER");
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
}

// "dummy" plays into nothing; the others find no device at all, or no such driver; an
// empty name lets SDL try every driver it has.
INSTANTIATE_TEST_SUITE_P(Drivers, DeadDevice,
                         testing::Values("dummy", "no-such-driver", "alsa", "pulseaudio", ""));

TEST_F(DiskDriver, ASecondControlStaysSilentWhileTheFirstHoldsTheMixer) {
  WriteTone("Chimes.wav", 0.3, 440, 0.4);
  {
    SdlMediaControl first;
    first.SetFileName(u"Chimes.wav");
    first.SetCommand(u"Open");  // opens the device, plays nothing
    {
      SdlMediaControl second;
      RunEveryCommand(second);
      PlayCue(second, kRightAnswerCue);
    }
    WaitForOutput(output(), 0.6);
    EXPECT_EQ(Listen(output()).audible_seconds, 0);
    // The first one still plays once the second has gone.
    PlayCue(first, kRightAnswerCue);
    WaitForOutput(output(), 1.4);
  }
  EXPECT_NEAR(Listen(output()).audible_seconds, 0.3, 0.1);
}

}  // namespace
}  // namespace drill
