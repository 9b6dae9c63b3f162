// File names as the C library and SDL take them on this platform: UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace drill {

// A lone surrogate becomes U+FFFD, so a broken name names no file rather than a wrong one.
std::string Utf8Name(std::u16string_view name);

}  // namespace drill
