/*
 * Runs RemoveStaleTemporaries and ReplaceFileContents in a fresh folder under the system temporary
 * directory, then compares the folder listing. Each entry's modification time is set relative to
 * now_, so ages are exact rather than waited for.
 */
#include "stale_temporaries.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "replace_file.h"

namespace drill {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

enum class Kind { File, EmptyFile, Folder, Link, Fifo };

// One case of the listing test: its name, what it is, its age, and whether the sweep should remove
// it.
struct Entry {
  const char* name;
  Kind kind;
  long age;  // seconds before "now"; negative: in the future
  bool removed;
};

// A folder of its own, with "rirekidata" in it and room beside it for things outside.
class TemporaryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stale-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    history_ = root_ / "rirekidata";
    // Named with the temporary pattern but placed beside the history folder, so the links inside
    // point at a file that would qualify if it were judged.
    outside_ = root_ / ".writing-Outs12";
    fs::create_directory(history_);
  }
  void TearDown() override {
    // Immutable files are released first, since remove_all cannot delete them; removal errors are
    // ignored.
    for (const fs::path& p : immutable_) SetImmutable(p, false);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Makes an entry of the kind, with its own modification time (a link's own, not its target's).
  void Make(const fs::path& p, Kind kind, long age) {
    switch (kind) {
      case Kind::File: std::ofstream(p) << "\"問題内容\"\r\n"; break;
      case Kind::EmptyFile: std::ofstream{p}; break;
      case Kind::Folder: fs::create_directory(p); break;
      case Kind::Link: fs::create_symlink(outside_, p); break;
      case Kind::Fifo: ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); break;
    }
    // Both access and modification times go to now_ - age. AT_SYMLINK_NOFOLLOW sets a link's own
    // times, not its target's.
    const timespec when[2] = {{now_ - age, 0}, {now_ - age, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), when, AT_SYMLINK_NOFOLLOW), 0) << p << ": " << std::strerror(errno);
  }

  std::set<std::string> Names(const fs::path& folder) const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
  }

  // Sets or clears the file's immutable flag with FS_IOC_SETFLAGS. Returns false where the file
  // system or the process's privileges refuse, and remembers a set flag for TearDown.
  bool SetImmutable(const fs::path& p, bool on) {
    const int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    if (done && on) immutable_.push_back(p);
    return done;
  }

  fs::path root_, history_;
  fs::path outside_;  // beside the folder: what its links point at
  std::time_t now_ = std::time(nullptr);
  std::vector<fs::path> immutable_;
};

TEST_F(TemporaryFolder, OnlyOldRegularFilesOfTheExactPatternGo) {
  Make(outside_, Kind::File, 3600);  // outside the folder, old and of the pattern: a link's target
  // Eleven minutes is past the ten-minute default and nine is not. The rest fail on kind, length,
  // characters or prefix, whatever their age.
  const std::vector<Entry> entries = {
      {".writing-AbC123", Kind::File, 3600, true},
      {".writing-zz9999", Kind::File, 11 * 60, true},
      {".writing-000000", Kind::File, 30L * 24 * 3600, true},
      {".writing-fresh1", Kind::File, 0, false},
      {".writing-recent", Kind::File, 9 * 60, false},
      {".writing-Futur1", Kind::File, -3600, false},
      {".writing-Dir123", Kind::Folder, 3600, false},
      {".writing-Lnk123", Kind::Link, 3600, false},
      {".writing-Fifo12", Kind::Fifo, 3600, false},
      {".writing-short", Kind::File, 3600, false},
      {".writing-AbC1234", Kind::File, 3600, false},
      {".writing-Ab_123", Kind::File, 3600, false},
      {".writing-Ab.123", Kind::File, 3600, false},
      {"writing-AbC123", Kind::File, 3600, false},
      {".Writing-AbC123", Kind::File, 3600, false},
      {"Forvalen12.txt", Kind::File, 3600, false},
  };
  for (const Entry& e : entries) Make(history_ / e.name, e.kind, e.age);
  // This sits inside a folder named with the pattern; the sweep reads one level only, so it stays.
  Make(history_ / ".writing-Dir123" / ".writing-Deep12", Kind::File, 3600);  // below, not in, the folder

  std::set<std::string> kept;
  int expectedRemoved = 0;
  for (const Entry& e : entries) {
    if (e.removed) ++expectedRemoved;
    else kept.insert(e.name);
  }
  EXPECT_EQ(RemoveStaleTemporaries(history_.string(), now_), expectedRemoved);
  EXPECT_EQ(Names(history_), kept);
  EXPECT_TRUE(fs::exists(history_ / ".writing-Dir123" / ".writing-Deep12"));
  EXPECT_TRUE(fs::is_regular_file(outside_));
  EXPECT_TRUE(fs::is_symlink(history_ / ".writing-Lnk123"));
}

TEST_F(TemporaryFolder, TheAgeCountsFromTheGivenMoment) {
  Make(history_ / ".writing-AbC123", Kind::File, 100);
  // With maxAge 101 the cutoff is now_-101, earlier than the file's time now_-100, so the file
  // stays. With 99 the file is older than the cutoff and goes.
  EXPECT_EQ(RemoveStaleTemporaries(history_.string(), now_, seconds(101)), 0);
  EXPECT_EQ(Names(history_).size(), 1u);
  EXPECT_EQ(RemoveStaleTemporaries(history_.string(), now_, seconds(99)), 1);
  EXPECT_TRUE(Names(history_).empty());
}

TEST_F(TemporaryFolder, AFolderThatCannotBeReadRemovesNothing) {
  EXPECT_EQ(RemoveStaleTemporaries((root_ / "missing").string(), now_), 0);
  Make(root_ / ".writing-Plain1", Kind::File, 3600);
  // Opening with O_DIRECTORY fails on a plain file, so even a name of the pattern is left.
  EXPECT_EQ(RemoveStaleTemporaries((root_ / ".writing-Plain1").string(), now_), 0);  // a file, not a folder
  EXPECT_EQ(RemoveStaleTemporaries("", now_), 0);
  EXPECT_TRUE(fs::exists(root_ / ".writing-Plain1"));
}

// The save itself clears old leftovers and keeps a fresh one, whatever the folder holds.
TEST_F(TemporaryFolder, ASaveRemovesOldLeftoversAndKeepsFreshOnes) {
  // The save uses the real clock for its cutoff, so the ages are made against the same clock.
  const std::time_t real = std::time(nullptr);
  now_ = real;
  Make(history_ / ".writing-Old123", Kind::File, 3600);
  Make(history_ / ".writing-Empty1", Kind::EmptyFile, 3600);
  Make(history_ / ".writing-Fresh1", Kind::File, 0);
  const std::string record = (history_ / "Forvalen12.txt").string();
  // An empty error code is false, so the save succeeded. The old and empty leftovers go, the fresh
  // one stays, and the save's own temporary became the record.
  ASSERT_FALSE(ReplaceFileContents(record, "\"問題内容\"\r\n"));
  EXPECT_EQ(Names(history_), (std::set<std::string>{".writing-Fresh1", "Forvalen12.txt"}));
}

TEST_F(TemporaryFolder, ALeftoverThatCannotBeRemovedDoesNotStopTheSave) {
  Make(history_ / ".writing-Stuck1", Kind::File, 3600);
  Make(history_ / ".writing-Old123", Kind::File, 3600);
  // Setting the flag needs privilege and file system support, so the test skips where it is
  // refused.
  if (!SetImmutable(history_ / ".writing-Stuck1", true))
    GTEST_SKIP() << "cannot make a file immutable here: " << std::strerror(errno);
  ASSERT_NE(unlink((history_ / ".writing-Stuck1").c_str()), 0) << "the immutable file could be removed";
  const std::string record = (history_ / "Forvalen12.txt").string();
  EXPECT_FALSE(ReplaceFileContents(record, "row\r\n"));
  EXPECT_EQ(Names(history_), (std::set<std::string>{".writing-Stuck1", "Forvalen12.txt"}));
}

TEST(TemporaryName, IsTheSaversPatternExactly) {
  EXPECT_TRUE(IsTemporaryName(".writing-aZ09xy"));
  // x.writing-aZ09x has the right length but not the prefix. The last case has the right length in
  // bytes, but two of them are not ASCII.
  for (const char* name : {"", ".writing-", ".writing-aZ09x", ".writing-aZ09xyz", ".writing-aZ 9xy",
                           ".writing-aZ/9xy", "x.writing-aZ09x", ".writinG-aZ09xy", ".writing-aZ09\xc3\xa9"})
    EXPECT_FALSE(IsTemporaryName(name)) << name;
}

}  // namespace
}  // namespace drill
