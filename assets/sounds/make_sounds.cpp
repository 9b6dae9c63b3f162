// Writes the programs' sound files into the run folder given as the only argument.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cue_sounds.h"
#include "menu_tune.h"
#include "wav_file.h"

// Exits 2 on wrong usage and 1 at the first file that fails, leaving files already written in
// place; it does not create the folder itself.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds <run folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const drill::CueSound& sound : drill::MakeCueSounds()) {
    if (!drill::WriteWav(folder / sound.file_name, sound.samples, drill::kCueSampleRate)) {
      std::cerr << "make_sounds: cannot write " << (folder / sound.file_name) << "\n";
      return 1;
    }
  }
  const std::string tune = drill::MakeMenuTune();
  std::ofstream file(folder / "smusic.mid", std::ios::binary | std::ios::trunc);
  file.write(tune.data(), std::streamsize(tune.size()));
  file.close();
  // Checked after close, so a failed open, write or close all show up in the stream state.
  if (!file) {
    std::cerr << "make_sounds: cannot write " << (folder / "smusic.mid") << "\n";
    return 1;
  }
  return 0;
}
