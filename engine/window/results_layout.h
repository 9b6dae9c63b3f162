// The results window Form2: every control, its place, font and caption.
#pragma once

#include <string>

#include "form_layout.h"

namespace drill {

namespace rw {
inline constexpr const char* kId = "labid";
inline constexpr const char* kDate = "labdate";
inline constexpr const char* kEndButton = "Command1";
inline constexpr const char16_t* kCaption = u"「学習履歴」";
}  // namespace rw

// The name of element k of a label array: "m(3)", "tt(12)", "gotou(20)".
std::string ResultsCellName(const char* array, int k);

// The results window with the client area's top-left corner at `place` on the screen.
FormSpec ResultsLayout(TwipPoint place);

}  // namespace drill
