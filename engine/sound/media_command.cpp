// Command names and file kinds, matched without regard to case.
#include "media_command.h"

#include <array>
#include <utility>

namespace drill {
namespace {

// ASCII only: the names are ASCII, and a non-ASCII letter must never fold onto one.
char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; }

// Lengths are compared first, so a prefix such as "Clos" never matches "close".
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool EndsWithIgnoringCase(std::u16string_view text, std::u16string_view tail) {
  // The text must be strictly longer than the tail, so a bare ".wav" with no name before it is
  // Unsupported.
  return text.size() > tail.size() &&
         SameIgnoringCase(text.substr(text.size() - tail.size()), tail);
}

constexpr std::array<std::pair<std::u16string_view, MediaCommand>, 5> kCommands{{
    {u"close", MediaCommand::Close},
    {u"stop", MediaCommand::Stop},
    {u"open", MediaCommand::Open},
    {u"sound", MediaCommand::Sound},
    {u"play", MediaCommand::Play},
}};

// ".midi" needs its own entry because "tune.midi" does not end with ".mid".
constexpr std::array<std::pair<std::u16string_view, MediaKind>, 4> kExtensions{{
    {u".wav", MediaKind::Wave},
    {u".mid", MediaKind::Sequence},
    {u".midi", MediaKind::Sequence},
    {u".rmi", MediaKind::Sequence},
}};

}  // namespace

// The text is compared whole with no trimming, so "Play " or " Stop" is Unknown; the first
// matching entry wins.
MediaCommand ParseMediaCommand(std::u16string_view text) {
  for (const auto& [name, command] : kCommands) {
    if (SameIgnoringCase(text, name)) return command;
  }
  return MediaCommand::Unknown;
}

// Only the end of the name is compared, so any characters before the extension, non-ASCII ones
// included, are allowed.
MediaKind MediaKindOf(std::u16string_view file_name) {
  for (const auto& [extension, kind] : kExtensions) {
    if (EndsWithIgnoringCase(file_name, extension)) return kind;
  }
  return MediaKind::Unsupported;
}

}  // namespace drill
