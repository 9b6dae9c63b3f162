// UTF-16 to UTF-8.
#include "utf8_text.h"

#include "utf16_text.h"

namespace drill {
namespace {

// Writes one code point as one to four UTF-8 bytes: a lead byte that marks the length and holds
// the top bits, then six bits in each continuation byte; U+00E9 gives 0xC3 0xA9.
void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  // One byte per unit is the least the output can take.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const CodePointStep step = CodePointAt(text, i);
    Append(out, step.lone_surrogate ? 0xFFFD : step.code_point);
    i += step.units;
  }
  return out;
}

}  // namespace drill
