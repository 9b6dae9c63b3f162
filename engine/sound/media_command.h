// The media commands a control understands, named without regard to case.
#pragma once

#include <string_view>

namespace drill {

enum class MediaCommand { Close, Stop, Open, Sound, Play, Unknown };

// "close", "CLOSE" and "Close" are one command; any other text is Unknown.
MediaCommand ParseMediaCommand(std::u16string_view text);

// How a file is opened, chosen by the extension of its name (any case).
enum class MediaKind { Wave, Sequence, Unsupported };

MediaKind MediaKindOf(std::u16string_view file_name);

}  // namespace drill
