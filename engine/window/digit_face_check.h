// Whether the bytes of a digit face draw what the layouts need of it, checked before the face is trusted.
#pragma once

#include <QByteArray>
#include <ostream>

namespace drill {

// The first thing found wrong with a digit face, or kUsable.
enum class DigitFaceFault {
  kUsable,
  kNotAFont,      // the bytes do not open as an outline face
  kUnitsPerEm,    // its design grid is too coarse or too fine to be a real face's
  kDigitMissing,  // a digit maps to no glyph, to .notdef, or to another digit's glyph
  kAdvance,       // a digit does not advance half an em
  kNoInk,         // a digit's outline is empty, a speck, or outside its half-em box on the line
  kLineMetrics,   // its ascent or descent is not IPAPGothic's at a size the layouts use
};

// Checks that the face in `bytes` draws all ten digits 0-9, each with ink, each advancing half
// an em, on IPAPGothic's line box: the one thing the digit face is there for. Anything else
// would hide digits, or every text on a line with digits. The work is bounded (ten glyphs, a
// fixed set of sizes) and never trusts the bytes further than FreeType's own checks.
DigitFaceFault CheckDigitFace(const QByteArray& bytes);

const char* DigitFaceFaultName(DigitFaceFault fault);

inline std::ostream& operator<<(std::ostream& out, DigitFaceFault fault) { return out << DigitFaceFaultName(fault); }

}  // namespace drill
