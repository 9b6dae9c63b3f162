#include "history_file.h"

#include <algorithm>
#include <stdexcept>

#include "cp932.h"
#include "number_text.h"
#include "replace_file.h"
#include "safe_id.h"
#include "time_picture.h"

namespace drill {
namespace {

constexpr std::u16string_view kHeader = u"\"問題内容\",\"解答時間\",\"誤答回数\",\"解答日付\"";
constexpr std::u16string_view kLineEnd = u"\r\n";

std::u16string Quoted(std::u16string_view text) { return u"\"" + std::u16string(text) + u"\""; }

// File names on this platform are UTF-8 bytes; a lone surrogate, which UTF-8 cannot hold,
// becomes U+FFFD.
std::string FileNameBytes(std::u16string_view text) {
  std::string out;
  auto put = [&](char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  };
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char16_t ch = text[k];
    const bool high = ch >= 0xD800 && ch <= 0xDBFF;
    if (high && k + 1 < text.size() && text[k + 1] >= 0xDC00 && text[k + 1] <= 0xDFFF) {
      put(0x10000 + ((static_cast<char32_t>(ch) - 0xD800) << 10) + (text[k + 1] - 0xDC00));
      ++k;
    } else if (ch >= 0xD800 && ch <= 0xDFFF) {
      put(0xFFFD);
    } else {
      put(ch);
    }
  }
  return out;
}

}  // namespace

std::u16string HistoryPath(std::u16string_view prefix, std::u16string_view myid) {
  std::u16string path(prefix);
  std::replace(path.begin(), path.end(), u'\\', u'/');
  return path + SafeId(myid) + u".txt";
}

std::string HistoryBytes(const ExerciseFields& fields) {
  std::u16string text(kHeader);
  text += kLineEnd;
  const int rows = std::min<int>(fields.lastnum, kProblemsPerExercise);
  for (int i = 1; i <= rows; ++i) {
    text += Quoted(fields.mym.at(i)) + u',' + Quoted(HistoryTimeText(fields.mytt.at(i))) + u',' +
            BareText(fields.mygotou.at(i)) + u',' + Quoted(fields.mydate) + std::u16string(kLineEnd);
  }
  return ToCp932(text);
}

HistoryResult WriteHistory(const ExerciseFields& fields, std::u16string_view prefix) {
  HistoryResult result;
  if (fields.myid.empty()) return result;
  result.path = HistoryPath(prefix, fields.myid);
  try {
    result.error = ReplaceFileContents(FileNameBytes(result.path), HistoryBytes(fields));
  } catch (const std::exception&) {
    // No CP932 converter or no memory: the file is not written, the old one stays.
    result.error = std::make_error_code(std::errc::not_supported);
  }
  result.outcome = result.error ? HistoryOutcome::Failed : HistoryOutcome::Written;
  return result;
}

}  // namespace drill
