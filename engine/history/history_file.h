// The pupil's history file: its path, its bytes and the writing at the end of an exercise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "exercise_fields.h"

namespace drill {

enum class HistoryOutcome { Written, NoId, Failed };

struct HistoryResult {
  HistoryOutcome outcome = HistoryOutcome::NoId;
  std::u16string path;      // the file meant, as the teacher should be told it; empty for NoId
  std::error_code error;    // why it failed; empty otherwise
};

// The drill's prefix ("rirekidata\Forvalen", a backslash between folder and file part),
// then SafeId of the ID and ".txt", relative to the current folder, with "/" between the
// parts: "rirekidata/Forvalen12.txt".
std::u16string HistoryPath(std::u16string_view prefix, std::u16string_view myid);

// The whole file in code page 932: the header line and rows 1 to lastnum (at most 20),
// each line ended by CR LF. Throws std::runtime_error on a system without a CP932
// converter (WriteHistory reports that as Failed).
std::string HistoryBytes(const ExerciseFields& fields);

// A history file as it is to be written: where, and its whole content. No bytes when the
// texts could not be put into code page 932 at all (no converter on the system).
struct HistoryRecord {
  std::u16string path;               // as HistoryPath gives it
  std::optional<std::string> bytes;  // as HistoryBytes gives them
};

// The record an exercise leaves: nothing for an empty ID.
std::optional<HistoryRecord> MakeHistoryRecord(const ExerciseFields& fields, std::u16string_view prefix);

// Writes the record to its file, replacing an earlier one only once the new content is
// safely on the disk.
HistoryResult WriteHistoryRecord(const HistoryRecord& record);

// Both in one: the exercise to the ID's history file. Nothing is written for an empty ID.
HistoryResult WriteHistory(const ExerciseFields& fields, std::u16string_view prefix);

}  // namespace drill
