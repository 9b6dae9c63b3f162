// UTF-16 text taken a code point at a time, and ASCII text widened to UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drill {

// One step through UTF-16 text: the code point at a place and how many units it takes.
struct CodePointStep {
  char32_t code_point;
  std::size_t units;    // 2 for a surrogate pair, else 1
  bool lone_surrogate;  // a surrogate without its partner: no code point at all
};

inline CodePointStep CodePointAt(std::u16string_view text, std::size_t k) {
  const char16_t c = text[k];
  const bool high = c >= 0xD800 && c <= 0xDBFF;
  if (high && k + 1 < text.size() && text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF) {
    return {0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[k + 1]) - 0xDC00), 2, false};
  }
  return {c, 1, c >= 0xD800 && c <= 0xDFFF};
}

// ASCII needs no conversion: each byte is its own UTF-16 unit.
inline std::u16string WidenAscii(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace drill
