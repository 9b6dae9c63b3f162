/*
 * Finds leftover temporary files by exact name pattern and removes the old regular ones. Each
 * entry is judged through the open folder descriptor.
 */
#include "stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace drill {
namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsTemporaryName(std::string_view name) {
  // The length is checked first: the 9-character prefix plus 6 random characters means exactly 15.
  if (name.size() != kTemporaryPrefix.size() + kTemporaryRandomLength) return false;
  if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return false;
  for (char c : name.substr(kTemporaryPrefix.size()))
    if (!IsAsciiLetterOrDigit(c)) return false;
  return true;
}

int RemoveStaleTemporaries(const std::string& folder, std::time_t now, std::chrono::seconds maxAge) {
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return 0;
  DIR* dir = fdopendir(dirFd);
  if (!dir) {
    close(dirFd);
    return 0;
  }
  int removed = 0;
  // An entry is kept while its time is at or after the cutoff. With now 1000 and maxAge 600 the
  // cutoff is 400, so mtime 400 stays and 399 goes.
  const std::time_t cutoff = now - static_cast<std::time_t>(maxAge.count());
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    // Looked at through the open folder and without following a link, so nothing outside
    // the folder is ever judged or removed.
    struct stat st {};
    if (fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_mtime >= cutoff) continue;
    if (unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
  }
  closedir(dir);  // closes dirFd too
  return removed;
}

}  // namespace drill
