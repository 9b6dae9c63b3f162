// Reads a sound file into memory, but only when it is a plain file of a cue's size holding the
// data its name promises: a name can point at a folder, a device, a FIFO or a huge file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "media_command.h"

namespace drill {

// Far beyond any cue or tune, far below what would hurt a school PC to hold.
inline constexpr std::size_t kMaxSoundFileBytes = 16u << 20;

// The whole file, or nothing when it is not a regular file, is empty or larger than
// kMaxSoundFileBytes, cannot be read in full, or does not start as `kind` data does (a RIFF
// WAVE header for waves, a MIDI header for sequences); a wave must also be one the programs
// play (PlayableWave). Never blocks on the name: a FIFO or a device is refused from its
// status, before anything is read from it.
std::optional<std::string> ReadSoundFile(const std::string& path, MediaKind kind);

// Whether the bytes start as `kind` data does.
bool LooksLike(MediaKind kind, const std::string& bytes);

}  // namespace drill
