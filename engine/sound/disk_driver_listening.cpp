// The disk-driver listening kit: folders, tones, tunes and the analysis of what was mixed.
#include "disk_driver_listening.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "midi_file.h"
#include "wav_file.h"

namespace drill::sound_test {

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBytesPerFrame = 2 * 2;  // 16-bit stereo
// A second of the disk driver's output is 44100 frames of 4 bytes, so 176400 bytes; byte counts
// and seconds convert through this.
constexpr std::size_t kBytesPerSecond = kRate * kBytesPerFrame;
// Listen measures loudness in blocks of 441 frames.
constexpr double kBlockSeconds = 0.01;

}  // namespace

CurrentFolder::CurrentFolder() {
  std::random_device seed;
  // A random number in the name gives each instance its own folder under the system temporary
  // folder.
  path_ = fs::temp_directory_path() / ("drillsound-" + std::to_string(seed()));
  fs::create_directories(path_);
  previous_ = fs::current_path();
  fs::current_path(path_);
}

CurrentFolder::~CurrentFolder() {
  // The old folder is made current again before the removal, so the folder being removed is not
  // the process's current one; a failed removal is ignored rather than thrown from the destructor.
  fs::current_path(previous_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

bool WriteTone(const fs::path& path, double seconds, double frequency, double amplitude) {
  std::vector<float> samples(std::size_t(seconds * kRate));
  // The ramp is 220.5 samples: the gain rises linearly from 0 at each end and reaches 1 after 5
  // ms, so sample 110 plays at about half its amplitude.
  const double ramp = 0.005 * kRate;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Distance in samples to the nearer end of the tone, so both ends fade the same way.
    const double edge = std::min(double(i), double(samples.size() - 1 - i));
    const double gain = std::min(1.0, edge / ramp);
    samples[i] = float(amplitude * gain * std::sin(2 * std::numbers::pi * frequency * i / kRate));
  }
  return WriteWav(path, samples, kRate);
}

std::string ShortTune() {
  MidiTrack track;
  track.Tempo(0, 120);
  track.Program(0, 0, 0);
  int tick = 0;
  // With 480 ticks a beat at 120 beats a minute, a beat is half a second: the notes start at 0,
  // 0.5 and 1.0 s and each lasts 400 ticks.
  for (int key : {60, 64, 67}) {
    track.Note(std::uint32_t(tick), 400, 0, key, 110);
    tick += 480;
  }
  return EncodeMidiFile({track}, 480);
}

void WriteShortTune(const fs::path& path) {
  const std::string bytes = ShortTune();
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

void UseDiskDriver(const fs::path& output) {
  UseDriver("disk");
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  unsetenv("SDL_DISKAUDIODELAY");
}

void WaitForOutput(const fs::path& output, double seconds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // For example, 1.5 seconds means waiting for 264600 bytes.
  const auto wanted = std::uintmax_t(seconds * kBytesPerSecond);
  while (std::chrono::steady_clock::now() < give_up) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(output, error);
    // A file that does not exist yet gives an error and polling goes on.
    if (!error && size >= wanted) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

double OutputSeconds(const fs::path& output) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(output, error);
  // A missing or unreadable file counts as no sound yet.
  return error ? 0.0 : double(size) / kBytesPerSecond;
}

Heard Listen(const fs::path& output, double from_seconds, double to_seconds) {
  std::ifstream in(output, std::ios::binary);
  // The start is rounded down to a whole frame: 0.5 s is frame 22050, byte 88200.
  in.seekg(std::streamoff(std::size_t(from_seconds * kRate) * kBytesPerFrame));
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A negative end, the default -1, reads to the end of the file.
  if (to_seconds >= from_seconds) {
    bytes.resize(std::min(bytes.size(), std::size_t((to_seconds - from_seconds) * kRate) * kBytesPerFrame));
  }
  std::vector<double> left;
  // Only the left channel is read: the first two bytes of each frame are a little-endian signed
  // 16-bit sample, scaled to [-1, 1).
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
    // A block counts as audible when its root-mean-square level is above 0.003 of full scale.
    if (std::sqrt(energy / block) > 0.003) {
      heard.audible_seconds += kBlockSeconds;
      // A block that does not follow straight on from the last audible block starts a new stretch.
      if (!last_end || *last_end != b) last_start = b;
      last_end = b + block;
    }
  }
  // The final tenth of a second of the last stretch, without its edge blocks.
  if (last_start && *last_end - *last_start >= 4 * block) {
    // The range starts at the later of the stretch's second block and 11 blocks before its end,
    // and stops before its last block, so it is at most 10 blocks, 4410 samples.
    const std::size_t from = std::max(*last_start + block, *last_end - 11 * block);
    const std::size_t to = *last_end - block;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
      if ((left[i - 1] < 0) != (left[i] < 0)) ++crossings;
    }
    // Each cycle crosses zero twice: 88 crossings in 0.1 s give 440 Hz.
    heard.last_frequency = crossings / 2.0 / (double(to - from) / kRate);
  }
  return heard;
}

}  // namespace drill::sound_test
