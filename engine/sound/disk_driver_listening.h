// For tests that hear the SDL backend through SDL's disk driver, which writes what it mixes to
// a file: a current folder of their own, tones and tunes to play, and what was heard.
#pragma once

#include <filesystem>
#include <string>

namespace drill::sound_test {

// A fresh folder that is the current one for the owner's life: cue files are bare names.
class CurrentFolder {
 public:
  CurrentFolder();
  ~CurrentFolder();
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_, previous_;
};

// A sine tone with soft edges, as a 44.1 kHz wave file; false when it could not be written.
bool WriteTone(const std::filesystem::path& path, double seconds, double frequency, double amplitude);

// Three piano notes, a second and a half in all, as a MIDI file's bytes.
std::string ShortTune();
void WriteShortTune(const std::filesystem::path& path);

void UseDriver(const char* driver);
void UseDiskDriver(const std::filesystem::path& output);

// Waits until the disk driver has written this much sound, or gives up after a long while
// (the caller then finds too little output and fails on that).
void WaitForOutput(const std::filesystem::path& output, double seconds);

// How much sound the disk driver has written so far. Tests take their moments from it, not
// from the wall clock, so a busy machine that wakes them late cannot move the goalposts.
double OutputSeconds(const std::filesystem::path& output);

struct Heard {
  double seconds = 0;          // all the output
  double audible_seconds = 0;  // blocks with sound in them
  double peak = 0;             // of the left channel, 1 is full scale
  // Frequency at the end of the last stretch of sound, from its zero crossings.
  double last_frequency = 0;
};

// What the disk driver's file holds from `from_seconds` on, up to `to_seconds` when given.
Heard Listen(const std::filesystem::path& output, double from_seconds = 0, double to_seconds = -1);

}  // namespace drill::sound_test
