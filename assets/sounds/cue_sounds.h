// The four cue sounds of the drills, each a short figure of bell-like notes.
#pragma once

#include <string>
#include <vector>

namespace drill {

constexpr int kCueSampleRate = 44100;

struct CueSound {
  std::string file_name;
  std::vector<float> samples;  // mono, -1 to 1, kCueSampleRate per second
};

std::vector<CueSound> MakeCueSounds();

}  // namespace drill
