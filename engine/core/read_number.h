// Reads the leading number of a typed answer, as the drills judge it.
#pragma once

#include <string_view>

namespace drill {

// Blanks, tabs and line feeds are dropped first; then the longest leading number is read
// (sign, digits, point, E/D exponent, or &H / &O whole numbers), only in half-width
// characters. A text without a leading number reads 0. Never fails, for any text.
double ReadNumber(std::u16string_view text);

}  // namespace drill
