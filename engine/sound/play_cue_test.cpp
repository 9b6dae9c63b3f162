// PlayCue gives the cues' commands and file names in their exact order and spelling.
#include "play_cue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drill_cues.h"
#include "launcher_cues.h"
#include "recording_media_control.h"

namespace drill {
namespace {

using Setting = RecordingMediaControl::Setting;
constexpr auto kFile = RecordingMediaControl::Property::FileName;
constexpr auto kCommand = RecordingMediaControl::Property::Command;

struct CueCase {
  const char* name;
  const Cue* cue;
  // The full list of settings a fresh recording control should hold after this one cue has played.
  std::vector<Setting> expected;
};

class CueSequence : public testing::TestWithParam<CueCase> {};

TEST_P(CueSequence, SetsTheControlInOrder) {
  RecordingMediaControl control;
  // Each case gets a new control, so its settings come from this cue alone.
  PlayCue(control, *GetParam().cue);
  EXPECT_EQ(control.Settings(), GetParam().expected);
}

// The generator names each case after its name field, which must stay unique and hold only
// letters, digits or underscores for gtest to accept it.
INSTANTIATE_TEST_SUITE_P(
    Cues, CueSequence,
    testing::Values(
        CueCase{"RightAnswer", &kRightAnswerCue,
                {{kCommand, u"close"}, {kFile, u"Chimes.wav"}, {kCommand, u"Open"},
                 {kCommand, u"Sound"}}},
        CueCase{"WrongAnswer", &kWrongAnswerCue,
                {{kCommand, u"close"}, {kFile, u"Chimes2.wav"}, {kCommand, u"Open"},
                 {kCommand, u"Sound"}}},
        CueCase{"NextProblem", &kNextProblemCue,
                {{kCommand, u"Stop"}, {kCommand, u"Close"}, {kFile, u"pinpon.wav"},
                 {kCommand, u"Open"}, {kCommand, u"Sound"}}},
        CueCase{"EndAsked", &kEndAskedCue,
                {{kCommand, u"Stop"}, {kCommand, u"Close"}, {kFile, u"endpinpon.wav"},
                 {kCommand, u"Open"}, {kCommand, u"Sound"}}},
        CueCase{"MusicStart", &kMusicStartCue,
                {{kCommand, u"Stop"}, {kCommand, u"Close"}, {kFile, u"smusic.mid"},
                 {kCommand, u"Open"}, {kCommand, u"Play"}}},
        CueCase{"EndSound", &kEndSoundCue,
                {{kCommand, u"Stop"}, {kCommand, u"Close"}, {kFile, u"endpinpon.wav"},
                 {kCommand, u"Open"}, {kCommand, u"Play"}}},
        CueCase{"DrillStart", &kDrillStartCue, {{kCommand, u"Stop"}}}),
    [](const testing::TestParamInfo<CueCase>& info) { return std::string(info.param.name); });

TEST(PlayCue, AddsToWhatTheControlWasAlreadyGiven) {
  RecordingMediaControl control;
  // NextProblem gives 5 settings (indices 0 to 4) and RightAnswer 4 more (5 to 8), so 9 in all.
  PlayCue(control, kNextProblemCue);
  PlayCue(control, kRightAnswerCue);
  // ASSERT stops the test here, so the lookups at indices 5 and 6 never run past the end of a
  // shorter list.
  ASSERT_EQ(control.Settings().size(), 9u);
  // Index 5 holding RightAnswer's first setting shows that the second cue was added after the
  // first rather than replacing it.
  EXPECT_EQ(control.Settings()[5], (Setting{kCommand, u"close"}));
  EXPECT_EQ(control.Settings()[6], (Setting{kFile, u"Chimes.wav"}));
}

TEST(PlayCue, WithAnEmptyCueSetsNothing) {
  RecordingMediaControl control;
  // A default Cue has no leading commands, no file and no trailing commands, so nothing reaches
  // the control.
  PlayCue(control, Cue{});
  EXPECT_TRUE(control.Settings().empty());
}

}  // namespace
}  // namespace drill
