// The pupil's ID in the form that can stand as one file-name component.
#pragma once

#include <string>
#include <string_view>

namespace drill {

// Every path separator, character a file name cannot hold (: * ? " < > |) and control
// character 0-31 becomes "_"; everything else stays as typed, without trimming.
std::u16string SafeId(std::u16string_view id);

}  // namespace drill
