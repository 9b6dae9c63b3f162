// The launcher window's layout table: places and sizes in twips within the client area, below the menu bar.
#pragma once

#include "form_layout.h"

namespace drill {

// The client area's place on the screen is that of its top-left corner; the menu bar lies above it.
const FormSpec& LauncherLayout();

// The end question's title: unlike the caption, no blank before "for" and a lower-case "windows".
inline constexpr const char16_t* kEndQuestionTitle = u"「Kerrowin」for windows";

}  // namespace drill
