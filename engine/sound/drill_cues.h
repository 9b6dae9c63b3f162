// The four cues every drill plays. The answer cues close with a lower-case "close" and no
// "Stop"; the other two stop first and close with a capital. The control ignores case.
#pragma once

#include "play_cue.h"

namespace drill {

inline const Cue kRightAnswerCue{{u"close"}, u"Chimes.wav", {u"Open", u"Sound"}};
inline const Cue kWrongAnswerCue{{u"close"}, u"Chimes2.wav", {u"Open", u"Sound"}};
inline const Cue kNextProblemCue{{u"Stop", u"Close"}, u"pinpon.wav", {u"Open", u"Sound"}};
inline const Cue kEndAskedCue{{u"Stop", u"Close"}, u"endpinpon.wav", {u"Open", u"Sound"}};

}  // namespace drill
