// Number texts of the drills: SignedText (with a sign place) and BareText (without).
#pragma once

#include <cstdint>
#include <string>

namespace drill {

// A blank before a non-negative number, "-" before a negative one; no zero before the
// point of a magnitude below 1. Floats are rounded to 7 (float) or 15 (double)
// significant digits first; the point is always ".".
std::u16string SignedText(std::int16_t x);
std::u16string SignedText(float x);
std::u16string SignedText(double x);

// No sign place; a zero before the point below 1 (0.5), as the problem boxes show it.
std::u16string BareText(std::int16_t x);
std::u16string BareText(float x);

}  // namespace drill
