// The marks and the counter an exercise shows, with the marks' colours.
#pragma once

#include "form_layout.h"

namespace drill::texts {

inline constexpr const char16_t* kCounterOpen = u"［もんだい";
inline constexpr const char16_t* kCounterClose = u"］";

inline constexpr const char16_t* kRightMark = u"◎";
inline constexpr const char16_t* kWrongMark = u"×";
inline constexpr const char16_t* kOverMark = u"終";

inline constexpr Rgb kRightColour = kBlue;  // "◎" and "終"
inline constexpr Rgb kWrongColour = kRed;   // "×"

}  // namespace drill::texts
