/*
 * Turns the fields an exercise leaves into a pupil's history file and writes it. HistoryPath
 * builds a relative file name from the drill's prefix and the ID. HistoryBytes lays out a CSV-like
 * text in UTF-16 and converts it to code page 932 in one pass. MakeHistoryRecord pairs the two,
 * keeping the path even when the bytes fail, so a failed write can still name its file.
 * WriteHistoryRecord hands the bytes to ReplaceFileContents and turns its error into an outcome.
 */
#include "history_file.h"

#include <algorithm>
#include <stdexcept>

#include "cp932.h"
#include "number_text.h"
#include "replace_file.h"
#include "safe_id.h"
#include "time_picture.h"
#include "utf8_text.h"

namespace drill {
namespace {

constexpr std::u16string_view kHeader = u"\"問題内容\",\"解答時間\",\"誤答回数\",\"解答日付\"";
constexpr std::u16string_view kLineEnd = u"\r\n";

std::u16string Quoted(std::u16string_view text) { return u"\"" + std::u16string(text) + u"\""; }

}  // namespace

std::u16string HistoryPath(std::u16string_view prefix, std::u16string_view myid) {
  std::u16string path(prefix);
  // Only the prefix's backslashes become "/"; the ID's own separators are already handled by
  // SafeId, so "rirekidata\Forvalen" with "12" gives "rirekidata/Forvalen12.txt".
  std::replace(path.begin(), path.end(), u'\\', u'/');
  return path + SafeId(myid) + u".txt";
}

std::string HistoryBytes(const ExerciseFields& fields) {
  std::u16string text(kHeader);
  text += kLineEnd;
  // Clamps the row count: a lastnum of 32767 gives 20 rows, and one of 0 or less gives none, so
  // the at() calls below stay inside the arrays.
  const int rows = std::min<int>(fields.lastnum, kProblemsPerExercise);
  for (int i = 1; i <= rows; ++i) {
    // Columns are problem, time, wrong count and date; only the wrong count goes unquoted.
    text += Quoted(fields.mym.at(i)) + u',' + Quoted(HistoryTimeText(fields.mytt.at(i))) + u',' +
            BareText(fields.mygotou.at(i)) + u',' + Quoted(fields.mydate) + std::u16string(kLineEnd);
  }
  return ToCp932(text);
}

std::optional<HistoryRecord> MakeHistoryRecord(const ExerciseFields& fields, std::u16string_view prefix) {
  if (fields.myid.empty()) return std::nullopt;
  // The path is set before the bytes, so a conversion failure still reports which file was meant.
  HistoryRecord record{HistoryPath(prefix, fields.myid), std::nullopt};
  try {
    record.bytes = HistoryBytes(fields);
  } catch (const std::exception&) {
    // No CP932 converter or no memory: the record has no content, and writing it fails.
  }
  return record;
}

HistoryResult WriteHistoryRecord(const HistoryRecord& record) {
  HistoryResult result;
  result.path = record.path;
  if (!record.bytes) {
    result.error = std::make_error_code(std::errc::not_supported);
  } else {
    try {
      // The file layer takes UTF-8 paths, so the UTF-16 path is converted here.
      result.error = ReplaceFileContents(Utf8FromUtf16(record.path), *record.bytes);
    } catch (const std::exception&) {
      // No memory for the path or the temporary name: the file is not written, the old one stays.
      result.error = std::make_error_code(std::errc::not_supported);
    }
  }
  result.outcome = result.error ? HistoryOutcome::Failed : HistoryOutcome::Written;
  return result;
}

HistoryResult WriteHistory(const ExerciseFields& fields, std::u16string_view prefix) {
  const std::optional<HistoryRecord> record = MakeHistoryRecord(fields, prefix);
  // A default HistoryResult is NoId with an empty path and no error.
  if (!record) return {};
  return WriteHistoryRecord(*record);
}

}  // namespace drill
