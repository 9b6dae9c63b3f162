// ReadSoundFile: a plain file of a cue's size, holding what its name promises.
#include "sound_file.h"

#include <string_view>

#include "plain_file.h"
#include "wave_format.h"

namespace drill {
namespace {

bool At(const std::string& bytes, std::size_t offset, std::string_view tag) {
  return bytes.size() >= offset + tag.size() && std::string_view(bytes).substr(offset, tag.size()) == tag;
}

}  // namespace

bool LooksLike(MediaKind kind, const std::string& bytes) {
  switch (kind) {
    case MediaKind::Wave:
      return At(bytes, 0, "RIFF") && At(bytes, 8, "WAVE");
    case MediaKind::Sequence:
      // A plain MIDI file, or one wrapped in RIFF as ".rmi" files are.
      return At(bytes, 0, "MThd") || (At(bytes, 0, "RIFF") && At(bytes, 8, "RMID"));
    case MediaKind::Unsupported:
      break;
  }
  return false;
}

std::optional<std::string> ReadSoundFile(const std::string& path, MediaKind kind) {
  if (kind == MediaKind::Unsupported) return std::nullopt;
  std::optional<std::string> bytes = ReadPlainFile(path, kMaxSoundFileBytes);
  if (!bytes || !LooksLike(kind, *bytes)) return std::nullopt;
  // The audio library trusts a wave's header: a rate of 1 Hz crashes its conversion, 7 Hz
  // swells a cue to gigabytes. Only a format the programs can play is handed to it.
  if (kind == MediaKind::Wave && !PlayableWave(*bytes)) return std::nullopt;
  return bytes;
}

}  // namespace drill
