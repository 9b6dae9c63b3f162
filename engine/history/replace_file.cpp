#include "replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "stale_temporaries.h"

namespace drill {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The mode a plainly created file would get, not mkstemp's private 0600: the file is
// meant to be read by others.
mode_t CreatedFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The mode the new content takes: the record's own when there is one, so that what a teacher
// set stays; a record that grants no write permission is read-only and is not replaced at all.
// Its mode decides for root too, whom permissions do not stop; anyone else must also be allowed
// to write it.
std::error_code ModeForNewContent(const std::string& path, mode_t& mode) {
  mode = CreatedFileMode();
  struct stat target {};
  if (stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return {};
  const bool writable = (target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                        !(faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES);
  if (!writable) return std::make_error_code(std::errc::permission_denied);
  mode = target.st_mode & 0777;
  return {};
}

// Makes the rename itself durable; a folder that cannot be synced does not undo it.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::error_code ReplaceFileContents(const std::string& path, std::string_view bytes) {
  const std::string folder = FolderOf(path);
  mode_t mode = 0;
  if (const std::error_code refused = ModeForNewContent(path, mode)) return refused;
  // Leftovers of saves cut short go first, so that their room is free for this one.
  RemoveStaleTemporaries(folder, std::time(nullptr));
  // A short name of its own, so that a target name near the length limit still leaves
  // room for the temporary one and the limit shows up at the rename.
  std::string pattern = folder + "/" + std::string(kTemporaryPrefix) + std::string(kTemporaryRandomLength, 'X');
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return LastError();
  const std::string temporary(name.data());

  auto fail = [&](bool open) {
    const std::error_code error = LastError();
    if (open) close(fd);
    unlink(temporary.c_str());
    return error;
  };
  if (fchmod(fd, mode) != 0) return fail(true);
  if (!WriteAll(fd, bytes)) return fail(true);
  if (fsync(fd) != 0) return fail(true);
  if (close(fd) != 0) return fail(false);
  if (rename(temporary.c_str(), path.c_str()) != 0) return fail(false);
  SyncFolder(folder);
  return {};
}

}  // namespace drill
