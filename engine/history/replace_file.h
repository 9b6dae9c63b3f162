// Replaces a file's content so that a failed write never costs the earlier content.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace drill {

// Writes the bytes to a fresh temporary file beside `path`, syncs it to the disk and
// renames it over `path`. On any failure the temporary file is removed, `path` is left
// exactly as it was and the error is returned; an empty error means success. The new
// content keeps the mode of the file it replaces; a file whose mode grants no write
// permission is read-only, for root too, and is left as it is (permission_denied). The folder
// is never created. Temporary files that earlier saves cut short left there for longer
// than a few minutes are removed first (RemoveStaleTemporaries).
std::error_code ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace drill
