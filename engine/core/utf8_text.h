// UTF-16 text as UTF-8 bytes, for file names and messages.
#pragma once

#include <string>
#include <string_view>

namespace drill {

// A surrogate pair is one code point; a lone surrogate, which UTF-8 cannot hold, becomes
// U+FFFD, so a broken name names no file rather than a wrong one.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace drill
