// UTF-16 text to the Shift_JIS bytes that Windows writes (code page 932).
#pragma once

#include <string>
#include <string_view>

namespace drill {

// One "?" for every character code page 932 cannot hold (a surrogate pair is one
// character; an unpaired surrogate is one "?"). No byte-order mark.
std::string ToCp932(std::u16string_view text);

}  // namespace drill
