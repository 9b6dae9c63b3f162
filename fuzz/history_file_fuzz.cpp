// The history file for any ID, date and rows: the file always lands in the history folder under
// its safe name, nothing else appears, and its bytes decode as code page 932 into the rows'
// form "…","…",N,"…" CR LF with every item in its place.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drill_table.h"
#include "fuzz_input.h"
#include "history_file.h"
#include "utf8_text.h"

namespace fs = std::filesystem;

namespace drill::fuzz {
namespace {

std::vector<std::u16string> g_prefixes;  // every drill's, in the table's order
constexpr std::size_t kMostFilesKept = 40;
constexpr std::size_t kLongestName = 255;                   // bytes in one file-name component here
constexpr std::string_view kFolderStem = "drill-history-";  // then the process id

fs::path g_top;    // the current folder while an input runs, holding only rirekidata/
int g_home = -1;   // the folder the fuzzer was started in, for its own relative paths

// The history folder's parent as the current folder for one input; the start folder again after.
class InTop {
 public:
  InTop() { Require(chdir(g_top.c_str()) == 0, "the temporary folder as the current folder"); }
  ~InTop() { Require(fchdir(g_home) == 0, "back to the start folder"); }
  InTop(const InTop&) = delete;
  InTop& operator=(const InTop&) = delete;
};

std::u32string CodePoints(std::u16string_view text) {
  std::u32string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char32_t ch = text[k];
    if (ch >= 0xD800 && ch <= 0xDBFF && k + 1 < text.size() && text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF) {
      out += 0x10000 + ((ch - 0xD800) << 10) + (text[k + 1] - 0xDC00);
      ++k;
    } else {
      out += ch;
    }
  }
  return out;
}

// The bytes read back as code page 932 by iconv; every byte must belong to a character.
std::u32string DecodeCp932(const std::string& bytes) {
  const iconv_t cd = iconv_open("UTF-32LE", "CP932");
  Require(cd != reinterpret_cast<iconv_t>(-1), "iconv reads code page 932");
  std::string out(bytes.size() * 4 + 4, '\0');
  char* inp = const_cast<char*>(bytes.data());
  char* outp = out.data();
  std::size_t inleft = bytes.size(), outleft = out.size();
  const std::size_t done = iconv(cd, &inp, &inleft, &outp, &outleft);
  iconv_close(cd);
  Require(done != static_cast<std::size_t>(-1) && inleft == 0, "the file decodes as code page 932");
  std::u32string text;
  for (const char* p = out.data(); p < outp; p += 4) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    text += static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<char32_t>(b[3]) << 24));
  }
  return text;
}

// Walks the decoded file item by item.
class Cursor {
 public:
  explicit Cursor(std::u32string text) : text_(std::move(text)) {}
  void Expect(std::u32string_view literal, std::string_view what) {
    Require(text_.compare(pos_, literal.size(), literal) == 0, what);
    pos_ += literal.size();
  }
  // A typed text: one decoded character for each character typed; one that code page 932
  // lacks reads back as "?", and ASCII always reads back as itself.
  void ExpectTyped(std::u16string_view typed, std::string_view what) {
    for (char32_t ch : CodePoints(typed)) {
      Require(pos_ < text_.size(), what, typed);
      const char32_t got = text_[pos_++];
      if (ch < 0x80) Require(got == ch, what, typed);
      if (ch >= 0xD800 && ch <= 0xDFFF) Require(got == U'?', what, typed);
    }
  }
  std::string TakeUntil(char32_t stop, std::string_view what) {
    std::string item;
    while (pos_ < text_.size() && text_[pos_] != stop) {
      Require(text_[pos_] < 0x80, what);
      item += static_cast<char>(text_[pos_++]);
    }
    return item;
  }
  bool AtEnd() const { return pos_ == text_.size(); }

 private:
  std::u32string text_;
  std::size_t pos_ = 0;
};

// "#####.#": a minus only when needed, whole digits without leading zeros, the point, at most
// the one tenths digit, and within a rounding of the time.
void CheckTime(const std::string& item, float seconds) {
  if (!std::isfinite(seconds)) {
    Require(item == (std::isnan(seconds) ? "nan" : seconds < 0 ? "-inf" : "inf"), "a time that is no number");
    return;
  }
  const bool negative = !item.empty() && item[0] == '-';
  const std::string body = item.substr(negative ? 1 : 0);
  const auto point = body.find('.');
  Require(point != std::string::npos && body.find('.', point + 1) == std::string::npos, "a time has one point");
  const std::string whole = body.substr(0, point), tenth = body.substr(point + 1);
  Require(std::all_of(whole.begin(), whole.end(), [](char ch) { return ch >= '0' && ch <= '9'; }), "time digits");
  Require(whole.empty() || whole[0] != '0', "no leading zero in a time");
  Require(tenth.empty() || (tenth.size() == 1 && tenth[0] >= '1' && tenth[0] <= '9'), "one tenths digit, never 0");
  Require(!negative || !(whole.empty() && tenth.empty()), "no minus before a time written as a lone point");
  const double written = std::strtod(("0" + body).c_str(), nullptr) * (negative ? -1 : 1);
  const double slack = 0.05 + std::fabs(static_cast<double>(seconds)) * 1e-6;
  Require(std::fabs(written - seconds) <= slack, "the time written is the time rounded to tenths");
}

void CheckRows(const std::string& bytes, const ExerciseFields& fields) {
  Cursor in(DecodeCp932(bytes));
  in.Expect(U"\"問題内容\",\"解答時間\",\"誤答回数\",\"解答日付\"\r\n", "the header line");
  const int rows = std::clamp<int>(fields.lastnum, 0, kProblemsPerExercise);
  for (int i = 1; i <= rows; ++i) {
    in.Expect(U"\"", "a row opens with a quote");
    in.ExpectTyped(fields.mym.at(i), "the problem text");
    in.Expect(U"\",\"", "quote, comma, quote after the problem text");
    CheckTime(in.TakeUntil(U'"', "the time is ASCII"), fields.mytt.at(i));
    in.Expect(U"\",", "quote, comma after the time");
    Require(in.TakeUntil(U',', "the count is ASCII") == std::to_string(fields.mygotou.at(i)), "the wrong tries bare");
    in.Expect(U",\"", "comma, quote before the date");
    in.ExpectTyped(fields.mydate, "the date text");
    in.Expect(U"\"\r\n", "a row ends with a quote and CR LF");
  }
  Require(in.AtEnd(), "nothing after the last row");
}

// The name the ID must get: each character a file name cannot hold made "_".
std::u16string ExpectedName(std::u16string_view prefix, std::u16string_view id) {
  std::u16string name(prefix.substr(prefix.find(u'\\') + 1));
  for (char16_t ch : id) name += (ch < 32 || std::u16string_view(u"\\/:*?\"<>|").find(ch) != std::u16string_view::npos) ? u'_' : ch;
  return name + u".txt";
}

// The names in a folder but "." and "..", read plainly: this runs for every input.
std::vector<std::string> Entries(const char* folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder);
  Require(dir != nullptr, "the folder can be listed");
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(dir);
  return names;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

ExerciseFields TakeFields(FuzzedDataProvider& in) {
  ExerciseFields fields;
  fields.myid = TakeText(in, 160);
  fields.mydate = TakeText(in, 48);
  fields.lastnum = in.ConsumeIntegral<std::int16_t>();
  for (int i = 1; i <= std::clamp<int>(fields.lastnum, 0, kProblemsPerExercise); ++i) {
    fields.mym.at(i) = TakeText(in, 24);
    fields.mytt.at(i) = in.ConsumeBool() ? std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>())
                                         : static_cast<float>(in.ConsumeIntegralInRange<int>(-864000, 864000)) / 10.0f;
    fields.mygotou.at(i) = in.ConsumeIntegral<std::int16_t>();
  }
  return fields;
}

// Folders of runs that were stopped by a signal, which skips the clean-up at exit.
void RemoveStaleFolders(const fs::path& base) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(base, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kFolderStem, 0) != 0) continue;
    const long pid = std::strtol(name.c_str() + kFolderStem.size(), nullptr, 10);
    if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), error);
  }
}

}  // namespace
}  // namespace drill::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace drill::fuzz;
  const char* chosen = std::getenv("DRILL_FUZZ_TMP");
  const fs::path base = chosen ? chosen : (fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
  RemoveStaleFolders(base);
  std::string pattern = (base / (std::string(kFolderStem) + std::to_string(getpid()) + "-XXXXXX")).string();
  Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder");
  g_top = pattern;
  fs::create_directory(g_top / "rirekidata");
  for (const drill::DrillEntry& entry : drill::AllDrills()) g_prefixes.push_back(entry.profile().prefix);
  Require(!g_prefixes.empty(), "the drills' prefixes");
  g_home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Require(g_home >= 0, "the start folder can be returned to");
  std::atexit([] { std::error_code ignored; fs::remove_all(g_top, ignored); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace drill::fuzz;
  FuzzedDataProvider in(data, size);
  const std::u16string& prefix = g_prefixes[in.ConsumeIntegralInRange<std::size_t>(0, g_prefixes.size() - 1)];
  const bool keepFile = in.ConsumeBool();
  const drill::ExerciseFields fields = TakeFields(in);
  const fs::path folder = g_top / "rirekidata";
  const InTop inTop;

  const drill::HistoryResult result = drill::WriteHistory(fields, prefix);
  if (fields.myid.empty()) {
    Require(result.outcome == drill::HistoryOutcome::NoId && result.path.empty(), "an empty ID writes nothing");
  } else {
    const std::u16string& path = result.path;
    const auto slash = path.find(u'/');
    Require(slash != std::u16string::npos && path.substr(0, slash) == u"rirekidata", "the folder part is rirekidata", path);
    const std::u16string name = path.substr(slash + 1);
    Require(name.find(u'/') == std::u16string::npos && name != u"." && name != u".." && !name.empty(), "one plain file name", path);
    Require(name == ExpectedName(prefix, fields.myid), "prefix, safe ID, .txt", path);
    const std::string nameBytes = drill::Utf8FromUtf16(name);
    if (nameBytes.size() <= kLongestName) {
      Require(result.outcome == drill::HistoryOutcome::Written && !result.error, "a name that fits is written", path);
      const std::string bytes = ReadAll(folder / nameBytes);
      Require(bytes == drill::HistoryBytes(fields), "the file holds the history bytes", path);
      CheckRows(bytes, fields);
      if (!keepFile) fs::remove(folder / nameBytes);
    } else {
      Require(result.outcome == drill::HistoryOutcome::Failed && result.error == std::errc::filename_too_long,
              "a name too long fails as such", path);
    }
  }
  // Nothing beside the history folder, nor a temporary file left inside it.
  Require(Entries(g_top.c_str()) == std::vector<std::string>{"rirekidata"}, "only rirekidata in the folder");
  const std::vector<std::string> kept = Entries(folder.c_str());
  for (const std::string& entry : kept) Require(entry.rfind(".writing-", 0) != 0, "no temporary file left behind");
  if (kept.size() > kMostFilesKept) {
    for (const std::string& entry : kept) fs::remove(folder / entry);
  }
  return 0;
}
