/*
 * Checks the history writer against fixture files made apart from it and against real folders.
 * Each test runs in its own temporary current folder, since HistoryPath gives relative paths. It
 * checks the bytes and the name, the row count, replacement and file modes, and the error kept for
 * each kind of failure. The tmpfs tests need root and are skipped otherwise.
 */
#include "history_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

namespace drill {
namespace {

namespace fs = std::filesystem;

// The prefix in the drill's form, with a backslash, so each test also exercises its conversion to
// "/".
constexpr std::u16string_view kPrefix = u"rirekidata\\Forvalen";
// The folder of expected files, given at build time.
const fs::path kFixtures = HISTORY_FIXTURE_DIR;

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutBytes(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Both digits fall in 1 to 9, so each is one character: k = 1 gives " 2+ 5", and k = 9 gives " 1+
// 1".
std::u16string Problem(int k) {
  auto digit = [](int d) { return std::u16string(1, static_cast<char16_t>(u'0' + d)); };
  return u" " + digit(k % 9 + 1) + u"+ " + digit((k * 4) % 9 + 1);
}

// Each test runs in a fresh current folder of its own holding an empty rirekidata.
class HistoryFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "history-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so the pattern becomes the folder's real name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::current_path(root_);
    fs::create_directory("rirekidata");
    // New files get 0666 & ~022 = 0644, the mode the replacement test expects.
    umask(022);
  }
  void TearDown() override {
    // Leaves the folder before removing it; errors from the removal are ignored so that cleanup
    // cannot fail a test.
    fs::current_path(old_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  fs::path root_, old_;
};

// ---- byte-exact files, against fixtures made independently of the writer ----

struct FixtureCase {
  const char* fixture;
  std::u16string id;
  std::u16string filename;  // expected in rirekidata
  std::function<ExerciseFields()> fields;
};

// A full exercise of 20 rows with times of very different sizes; the wrong counts cycle 1, 2, 0
// from k % 3.
ExerciseFields Finished() {
  constexpr float times[20] = {12, 0.34f, 2.45f, 9.96f, 0.35f, 1.05f, 3.25f, 100.25f, 0.05f, 0.04f,
                               7.0f, 15.55f, 99.95f, 4.449999f, 2.5f, 60.15f, 1234.56f, 0.95f, 8.75f, 31.4f};
  ExerciseFields f;
  f.n = 21;
  f.lastnum = 20;
  f.mydate = u"8/1";
  for (int k = 1; k <= 20; ++k) {
    f.mym.at(k) = Problem(k);
    f.mytt.at(k) = times[k - 1];
    f.mygotou.at(k) = static_cast<std::int16_t>(k % 3);
  }
  return f;
}

// Rows 1 to 6 are answered. Row 7 has wrong answers but no problem text or time, and is still
// written, because lastnum is 7.
ExerciseFields EarlyEndAt7() {
  ExerciseFields f;
  f.n = 7;
  f.lastnum = 7;
  f.mydate = u"8/1";
  for (int k = 1; k <= 6; ++k) {
    f.mym.at(k) = Problem(k);
    f.mytt.at(k) = 1.5f * static_cast<float>(k);
  }
  f.mygotou.at(7) = 2;
  return f;
}

// One row with no text and no time, only 3 wrong answers.
ExerciseFields BeforeFirst() {
  ExerciseFields f;
  f.n = 1;
  f.lastnum = 1;
  f.mydate = u"8/1";
  f.mygotou.at(1) = 3;
  return f;
}

ExerciseFields OneRow(std::u16string date, float time, std::int16_t wrong) {
  ExerciseFields f;
  f.n = 2;
  f.lastnum = 1;
  f.mydate = std::move(date);
  f.mym.at(1) = Problem(1);
  f.mytt.at(1) = time;
  f.mygotou.at(1) = wrong;
  return f;
}

// Covers ×, ÷ and □ in the problems, a full-width date and negative times; the fixture holds their
// exact text.
ExerciseFields SignsAndMidnight() {
  ExerciseFields f;
  f.n = 5;
  f.lastnum = 4;
  f.mydate = u"１２／３１";
  const std::u16string texts[4] = {u" 6× 3", u" 8÷ 2", u"□+ 4", u" 7×□"};
  const float times[4] = {2.0f, -86390.25f, -0.04f, -12.34f};
  const std::int16_t wrong[4] = {0, 1, 0, 2};
  for (int k = 1; k <= 4; ++k) {
    f.mym.at(k) = texts[k - 1];
    f.mytt.at(k) = times[k - 1];
    f.mygotou.at(k) = wrong[k - 1];
  }
  return f;
}

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.fixture; }

// Holds each character that is awkward in a file name, plus a control character; the expected name
// has "_" in place of each.
const std::u16string kAwkwardId = std::u16string(u"a\\b/c:d*e?f\"g<h>i|j\x01k");

class HistoryFixtureTest : public HistoryFolderTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(HistoryFixtureTest, WritesTheExpectedBytesUnderTheExpectedName) {
  const FixtureCase& c = GetParam();
  ExerciseFields f = c.fields();
  f.myid = c.id;
  const HistoryResult r = WriteHistory(f, kPrefix);
  ASSERT_EQ(r.outcome, HistoryOutcome::Written) << r.error.message();
  EXPECT_EQ(r.path, u"rirekidata/" + c.filename);
  const std::string expected = ReadBytes(kFixtures / c.fixture);
  // A missing fixture reads as empty and would otherwise pass as an expectation of no bytes.
  ASSERT_FALSE(expected.empty()) << "fixture missing: " << c.fixture;
  const fs::path written = fs::path("rirekidata") / fs::path(c.filename);
  // Exactly one entry, so no temporary file is left beside the record.
  EXPECT_EQ(Entries("rirekidata"), std::set<std::string>{written.filename().string()});
  EXPECT_EQ(ReadBytes(written), expected);
  // The bytes on disk and the bytes built in memory must both match the fixture.
  EXPECT_EQ(HistoryBytes(f), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HistoryFixtureTest,
    ::testing::Values(
        FixtureCase{"finished.txt", u"12", u"Forvalen12.txt", Finished},
        FixtureCase{"early_end_7.txt", u"12", u"Forvalen12.txt", EarlyEndAt7},
        FixtureCase{"before_first.txt", u"  ", u"Forvalen  .txt", BeforeFirst},
        FixtureCase{"awkward_id.txt", kAwkwardId, u"Forvalena_b_c_d_e_f_g_h_i_j_k.txt",
                    [] { return OneRow(u"12/24", 4.2f, 1); }},
        FixtureCase{"date_quote_comma.txt", u"ＩＤ１", u"ForvalenＩＤ１.txt",
                    [] { return OneRow(u"8\"1,2", 3.0f, 0); }},
        FixtureCase{"date_outside_cp932.txt", u"..", u"Forvalen...txt",
                    [] { return OneRow(std::u16string(u"8/1ñ\U0001F600\xd800x"), 3.0f, 0); }},
        FixtureCase{"signs_and_midnight.txt", u"7", u"Forvalen7.txt", SignsAndMidnight}));

TEST(HistoryBytes, SignsAndHeaderHaveTheirCodePageBytes) {
  const std::string bytes = HistoryBytes(SignsAndMidnight());
  // The header is 43 bytes, so bytes 43 and 44 are its CR LF.
  EXPECT_EQ(bytes.substr(0, 45).substr(43), "\r\n");
  EXPECT_EQ(bytes.find("\r\n"), 43u);
  // × is 81 7E and ÷ is 81 80 in code page 932.
  EXPECT_NE(bytes.find("\" 6\x81\x7e 3\""), std::string::npos);
  EXPECT_NE(bytes.find("\" 8\x81\x80 2\""), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST(HistoryBytes, RowsFollowLastnumNotTheAnswers) {
  ExerciseFields f = Finished();
  f.lastnum = 0;
  // Header and CR LF alone: 43 + 2 = 45 bytes.
  EXPECT_EQ(HistoryBytes(f).size(), 45u);
  f.lastnum = 3;
  const std::string three = HistoryBytes(f);
  // One LF for the header plus one per row: 1 + 3 = 4.
  EXPECT_EQ(std::count(three.begin(), three.end(), '\n'), 4);
  // An out-of-range count gives at most the twenty rows there are, never a crash.
  f.lastnum = 32767;
  EXPECT_EQ(HistoryBytes(f), HistoryBytes(Finished()));
  f.lastnum = -5;
  EXPECT_EQ(HistoryBytes(f).size(), 45u);
}

// ---- writing ----

TEST_F(HistoryFolderTest, EmptyIdWritesNothing) {
  ExerciseFields f = Finished();
  // Finished leaves myid empty.
  const HistoryResult r = WriteHistory(f, kPrefix);
  EXPECT_EQ(r.outcome, HistoryOutcome::NoId);
  EXPECT_EQ(r.path, u"");
  EXPECT_TRUE(Entries("rirekidata").empty());
  // Not even a file is created beside the folder.
  EXPECT_EQ(Entries("."), std::set<std::string>{"rirekidata"});
}

TEST_F(HistoryFolderTest, ALaterExerciseReplacesTheEarlierOne) {
  ExerciseFields f = Finished();
  f.myid = u"12";
  ASSERT_EQ(WriteHistory(f, kPrefix).outcome, HistoryOutcome::Written);
  ExerciseFields later = BeforeFirst();
  later.myid = u"12";
  ASSERT_EQ(WriteHistory(later, kPrefix).outcome, HistoryOutcome::Written);
  // The second, shorter record fully replaces the first; no tail of the old one remains.
  EXPECT_EQ(ReadBytes("rirekidata/Forvalen12.txt"), HistoryBytes(later));
  EXPECT_EQ(Entries("rirekidata"), std::set<std::string>{"Forvalen12.txt"});
  // Readable by others, like any plainly created file.
  struct stat st {};
  ASSERT_EQ(stat("rirekidata/Forvalen12.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A record the teacher protected stays byte for byte, for root too; one that may be written is
// replaced and keeps its own mode.
struct ModeCase {
  const char* name;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
  mode_t mode;
  bool replaced;
};

class RecordModeTest : public HistoryFolderTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RecordModeTest, AReadOnlyRecordStaysAndAWritableOneKeepsItsMode) {
  const char* kRecord = "rirekidata/Forvalen12.txt";
  PutBytes(kRecord, "the earlier record\r\n");
  ASSERT_EQ(chmod(kRecord, GetParam().mode), 0);
  ExerciseFields f = Finished();
  f.myid = u"12";
  const HistoryResult r = WriteHistory(f, kPrefix);
  struct stat st {};
  ASSERT_EQ(stat(kRecord, &st), 0);
  // The mask 07777 also takes in the special bits, so the mode must be exactly the one set.
  EXPECT_EQ(st.st_mode & 07777, GetParam().mode);
  EXPECT_EQ(Entries("rirekidata"), std::set<std::string>{"Forvalen12.txt"});
  if (GetParam().replaced) {
    EXPECT_EQ(r.outcome, HistoryOutcome::Written);
    EXPECT_EQ(ReadBytes(kRecord), HistoryBytes(f));
  } else {
    EXPECT_EQ(r.outcome, HistoryOutcome::Failed);
    EXPECT_EQ(r.error, std::errc::permission_denied);
    EXPECT_EQ(r.path, u"rirekidata/Forvalen12.txt");
    EXPECT_EQ(ReadBytes(kRecord), "the earlier record\r\n");
  }
}

// The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Modes, RecordModeTest,
                         ::testing::Values(ModeCase{"read_only_for_all", 0444, false},
                                           ModeCase{"read_only_for_its_owner", 0400, false},
                                           ModeCase{"private", 0600, true},
                                           ModeCase{"group_may_read", 0640, true},
                                           ModeCase{"group_may_write", 0664, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryFolderTest, EachDrillHasItsOwnFile) {
  ExerciseFields f = BeforeFirst();
  f.myid = u"12";
  // The same ID under two drill prefixes gives two separate files.
  ASSERT_EQ(WriteHistory(f, u"rirekidata\\Forvalen").outcome, HistoryOutcome::Written);
  ASSERT_EQ(WriteHistory(f, u"rirekidata\\Feskorat").outcome, HistoryOutcome::Written);
  EXPECT_EQ(Entries("rirekidata"), (std::set<std::string>{"Forvalen12.txt", "Feskorat12.txt"}));
}

TEST_F(HistoryFolderTest, MissingFolderFailsAndIsNotCreated) {
  fs::remove("rirekidata");
  ExerciseFields f = Finished();
  f.myid = u"12";
  const HistoryResult r = WriteHistory(f, kPrefix);
  EXPECT_EQ(r.outcome, HistoryOutcome::Failed);
  EXPECT_EQ(r.error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(r.path, u"rirekidata/Forvalen12.txt");
  // An empty current folder shows that the writer did not create rirekidata.
  EXPECT_TRUE(Entries(".").empty());
}

TEST_F(HistoryFolderTest, FolderThatIsAPlainFileFailsAndStaysAsItWas) {
  fs::remove("rirekidata");
  PutBytes("rirekidata", "not a folder");
  ExerciseFields f = Finished();
  f.myid = u"12";
  const HistoryResult r = WriteHistory(f, kPrefix);
  EXPECT_EQ(r.outcome, HistoryOutcome::Failed);
  EXPECT_EQ(r.error, std::errc::not_a_directory);
  // The plain file keeps its content, and no folder replaces it.
  EXPECT_EQ(ReadBytes("rirekidata"), "not a folder");
  EXPECT_EQ(Entries("."), std::set<std::string>{"rirekidata"});
}

TEST_F(HistoryFolderTest, TargetThatIsAFolderFailsAndLeavesNoTemporaryFile) {
  fs::create_directory("rirekidata/Forvalen12.txt");
  PutBytes("rirekidata/Forvalen12.txt/inside", "kept");
  ExerciseFields f = Finished();
  f.myid = u"12";
  const HistoryResult r = WriteHistory(f, kPrefix);
  EXPECT_EQ(r.outcome, HistoryOutcome::Failed);
  // Only some error is required; the code may differ between systems.
  EXPECT_TRUE(r.error);
  EXPECT_EQ(Entries("rirekidata"), std::set<std::string>{"Forvalen12.txt"});
  // The folder and its content are untouched.
  EXPECT_EQ(ReadBytes("rirekidata/Forvalen12.txt/inside"), "kept");
}

TEST_F(HistoryFolderTest, NameTooLongFailsCleanly) {
  ExerciseFields f = Finished();
  // "Forvalen", 300 letters and ".txt" make 312 bytes, beyond the usual 255-byte limit on a file
  // name.
  f.myid = std::u16string(300, u'a');
  const HistoryResult r = WriteHistory(f, kPrefix);
  EXPECT_EQ(r.outcome, HistoryOutcome::Failed);
  EXPECT_EQ(r.error, std::errc::filename_too_long);
  EXPECT_TRUE(Entries("rirekidata").empty());
}

// ---- failures on a real file system: root is not stopped by permissions ----

// rirekidata as a small tmpfs of its own, unmounted at the end of the test.
class SmallDiskTest : public HistoryFolderTest {
 protected:
  void SetUp() override {
    HistoryFolderTest::SetUp();
    if (getuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    // A 64 KiB tmpfs mounted over rirekidata, so a disk that is full or read-only can be made for
    // real.
    if (mount("tmpfs", "rirekidata", "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    mounted_ = true;
  }
  void TearDown() override {
    // Unmounts before the base TearDown removes the tree, so the removal does not run into the
    // mount.
    if (mounted_) umount2((root_ / "rirekidata").c_str(), MNT_DETACH);
    HistoryFolderTest::TearDown();
  }
  // Writes an early-ended record for ID 12 and returns its bytes, for checking later that a failed
  // write left them as they were.
  std::string WriteOldRecord() {
    ExerciseFields old = EarlyEndAt7();
    old.myid = u"12";
    EXPECT_EQ(WriteHistory(old, kPrefix).outcome, HistoryOutcome::Written);
    return ReadBytes("rirekidata/Forvalen12.txt");
  }
  bool mounted_ = false;
};

TEST_F(SmallDiskTest, FullDiskKeepsTheOldRecord) {
  const std::string old = WriteOldRecord();
  ASSERT_FALSE(old.empty());
  {
    std::ofstream filler("rirekidata/filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Up to 64 blocks of 4 KiB is more than the disk holds; the loop stops at the first failed
    // write, and each flush makes a failure show at once.
    for (int k = 0; k < 64 && filler.write(block.data(), block.size()); ++k) filler.flush();
  }
  ExerciseFields big = Finished();
  big.myid = u"12";
  // 5000 two-byte characters make 10000 bytes of date in each of 20 rows: about 200 KB.
  big.mydate = std::u16string(5000, u'日');  // about 200 KB: more than the whole disk
  const HistoryResult r = WriteHistory(big, kPrefix);
  EXPECT_EQ(r.outcome, HistoryOutcome::Failed);
  EXPECT_EQ(r.error, std::errc::no_space_on_device);
  EXPECT_EQ(ReadBytes("rirekidata/Forvalen12.txt"), old);
  // Only the old record and the filler remain, so no partly written temporary file is left.
  EXPECT_EQ(Entries("rirekidata"), (std::set<std::string>{"Forvalen12.txt", "filler"}));
}

// Even with the disk nearly empty, the 200 KB record cannot fit in 64 KiB.
TEST_F(SmallDiskTest, BigRecordOnAnEmptyDiskFailsTooAndKeepsTheOldRecord) {
  const std::string old = WriteOldRecord();
  ExerciseFields big = Finished();
  big.myid = u"12";
  big.mydate = std::u16string(5000, u'日');
  EXPECT_EQ(WriteHistory(big, kPrefix).outcome, HistoryOutcome::Failed);
  EXPECT_EQ(ReadBytes("rirekidata/Forvalen12.txt"), old);
  EXPECT_EQ(Entries("rirekidata"), std::set<std::string>{"Forvalen12.txt"});
}

TEST_F(SmallDiskTest, ReadOnlyDiskKeepsTheOldRecord) {
  const std::string old = WriteOldRecord();
  // Remounts the tmpfs read-only, keeping its size, after the old record is on it.
  ASSERT_EQ(mount(nullptr, "rirekidata", nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0) << std::strerror(errno);
  ExerciseFields f = Finished();
  f.myid = u"12";
  const HistoryResult r = WriteHistory(f, kPrefix);
  EXPECT_EQ(r.outcome, HistoryOutcome::Failed);
  EXPECT_EQ(r.error, std::errc::read_only_file_system);
  EXPECT_EQ(ReadBytes("rirekidata/Forvalen12.txt"), old);
  EXPECT_EQ(Entries("rirekidata"), std::set<std::string>{"Forvalen12.txt"});
}

}  // namespace
}  // namespace drill
