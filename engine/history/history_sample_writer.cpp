// Writes a few history files into <folder>/rirekidata for an outside reader to check, and
// prints one line per file: its name, its row count and its date text (UTF-8, tab-separated).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "history_file.h"

namespace {

using drill::ExerciseFields;

// Converts through std::filesystem::path, whose string() gives the narrow form of the UTF-16 text.
std::string Utf8(const std::u16string& text) { return std::filesystem::path(text).string(); }

// Rows past `answered` keep a zero time but still get wrong-try counts up to `lastnum`. n becomes
// 21 only for 20 of 20 answered; otherwise it is lastnum. Problem 5's time is 0.37*25 - 86400 =
// -86390.75, a negative time.
ExerciseFields Sample(std::u16string id, std::u16string date, int answered, int lastnum) {
  ExerciseFields f;
  f.myid = std::move(id);
  f.mydate = std::move(date);
  f.lastnum = static_cast<std::int16_t>(lastnum);
  f.n = static_cast<std::int16_t>(lastnum == 20 && answered == 20 ? 21 : lastnum);
  for (int k = 1; k <= answered; ++k) {
    f.mym.at(k) = k % 2 ? u" " + std::u16string(1, static_cast<char16_t>(u'0' + k % 10)) + u"× 3" : u"□+ 4";
    f.mytt.at(k) = 0.37f * static_cast<float>(k * k) - (k == 5 ? 86400.0f : 0.0f);
  }
  for (int k = 1; k <= lastnum; ++k) f.mygotou.at(k) = static_cast<std::int16_t>(k % 4);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  // Changing into the folder lets the relative history path below resolve inside it.
  if (argc != 2 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: history_sample_writer <folder holding rirekidata>\n");
    return 2;
  }
  const ExerciseFields samples[] = {
      Sample(u"12", u"8/1", 20, 20),
      Sample(u"なまえ", u"１２／２４", 6, 7),
      Sample(u"a:b", u"8\"1,2", 0, 1),
  };
  int failures = 0;
  for (const ExerciseFields& f : samples) {
    const drill::HistoryResult r = drill::WriteHistory(f, u"rirekidata\\Forvalen");
    if (r.outcome != drill::HistoryOutcome::Written) {
      std::fprintf(stderr, "%s: %s\n", Utf8(r.path).c_str(), r.error.message().c_str());
      ++failures;
      continue;
    }
    // The row count printed is lastnum, not n.
    std::printf("%s\t%d\t%s\n", std::filesystem::path(r.path).filename().string().c_str(), f.lastnum,
                Utf8(f.mydate).c_str());
  }
  // Exit 1 if any sample failed, 2 for bad usage.
  return failures == 0 ? 0 : 1;
}
