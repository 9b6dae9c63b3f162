// Reading a file the programs ship beside them (a sound, a font), whatever its name now points at.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace drill {

// The whole file, or nothing when it is not a regular file, is empty or larger than
// `maxBytes`, or cannot be read in full. Never blocks on the name: a FIFO or a device is
// refused from its status, before anything is read from it.
std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t maxBytes);

}  // namespace drill
