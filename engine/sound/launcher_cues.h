// The launcher's three cues: its music, its end sound, and the stop before a drill starts.
// Unlike the drills' cues these "Play" the file they open.
#pragma once

#include <optional>

#include "play_cue.h"

namespace drill {

inline const Cue kMusicStartCue{{u"Stop", u"Close"}, u"smusic.mid", {u"Open", u"Play"}};
inline const Cue kEndSoundCue{{u"Stop", u"Close"}, u"endpinpon.wav", {u"Open", u"Play"}};
inline const Cue kDrillStartCue{{u"Stop"}, std::nullopt, {}};

}  // namespace drill
