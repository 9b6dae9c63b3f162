// Clears the temporary files that a save cut short (a drill killed before its rename) left
// in a folder, without touching one that another running drill is still writing.
#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace drill {

// A save writes "<folder>/.writing-" followed by six letters or digits, mkstemp's pattern.
inline constexpr std::string_view kTemporaryPrefix = ".writing-";
inline constexpr std::size_t kTemporaryRandomLength = 6;

// A save takes well under a second; ten minutes leaves a wide margin for a slow disk or a
// clock that steps back a little.
inline constexpr std::chrono::seconds kStaleAfter{10 * 60};

// True when `name` has exactly the temporary file's pattern.
bool IsTemporaryName(std::string_view name);

// Removes every regular file in `folder` (not below it) whose name has the temporary
// pattern and whose modification time is more than `maxAge` before `now`. Symbolic links,
// folders and files modified later (or in the future) are left alone. A folder that
// cannot be read or an entry that cannot be removed is passed over; returns how many
// files were removed.
int RemoveStaleTemporaries(const std::string& folder, std::time_t now, std::chrono::seconds maxAge = kStaleAfter);

}  // namespace drill
