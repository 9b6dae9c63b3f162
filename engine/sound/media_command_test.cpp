// Command names and file kinds are matched without regard to case, and nothing else matches.
#include "media_command.h"

#include <gtest/gtest.h>

#include <string_view>

namespace drill {
namespace {

struct CommandCase {
  std::u16string_view text;
  MediaCommand command;
};

TEST(ParseMediaCommand, MatchesNamesInAnyCase) {
  // Besides the case variants, the cases cover near misses: added spaces, a missing or extra last
  // letter, the empty string, and an unrelated word.
  const CommandCase cases[] = {
      {u"close", MediaCommand::Close}, {u"Close", MediaCommand::Close},
      {u"CLOSE", MediaCommand::Close}, {u"Stop", MediaCommand::Stop},
      {u"stop", MediaCommand::Stop},   {u"Open", MediaCommand::Open},
      {u"oPEN", MediaCommand::Open},   {u"Sound", MediaCommand::Sound},
      {u"Play", MediaCommand::Play},   {u"PLAY", MediaCommand::Play},
      {u"", MediaCommand::Unknown},    {u"Pause", MediaCommand::Unknown},
      {u"Play ", MediaCommand::Unknown}, {u" Stop", MediaCommand::Unknown},
      {u"Clos", MediaCommand::Unknown},  {u"Closed", MediaCommand::Unknown},
      // Full-width letters are other characters, not a case of the ASCII ones.
      {u"Ｐｌａｙ", MediaCommand::Unknown},
  };
  for (const auto& c : cases) {
    // The failure message narrows each code unit to a char, which reads correctly for the ASCII
    // cases.
    EXPECT_EQ(ParseMediaCommand(c.text), c.command)
        << std::string(c.text.begin(), c.text.end());
  }
}

struct KindCase {
  std::u16string_view name;
  MediaKind kind;
};

TEST(MediaKindOf, GoesByTheExtension) {
  // "wav" lacks the dot, and ".wav" has nothing before it, so neither is a wave; "Chimes.wav.txt"
  // shows that only the final extension counts.
  const KindCase cases[] = {
      {u"Chimes.wav", MediaKind::Wave},       {u"CHIMES.WAV", MediaKind::Wave},
      {u"smusic.mid", MediaKind::Sequence},   {u"smusic.MID", MediaKind::Sequence},
      {u"tune.midi", MediaKind::Sequence},    {u"tune.rmi", MediaKind::Sequence},
      {u"notes.txt", MediaKind::Unsupported}, {u"wav", MediaKind::Unsupported},
      {u".wav", MediaKind::Unsupported},      {u"", MediaKind::Unsupported},
      {u"Chimes.wav.txt", MediaKind::Unsupported}, {u"音.wav", MediaKind::Wave},
  };
  for (const auto& c : cases) {
    // The name is printed so a failing case can be told apart from the rest.
    EXPECT_EQ(MediaKindOf(c.name), c.kind) << std::string(c.name.begin(), c.name.end());
  }
}

}  // namespace
}  // namespace drill
