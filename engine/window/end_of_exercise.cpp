// "おわり" on the question window: the end question, the history file and the results window.
#include <QDir>

#include "drill_cues.h"
#include "history_file.h"
#include "question_texts.h"
#include "question_window.h"
#include "results_cells.h"
#include "results_window.h"

namespace drill {
namespace {

// The file named so that a teacher can find it: the whole path, as the system writes paths.
QString FullPath(const std::u16string& relative) {
  return QDir::toNativeSeparators(QDir::current().absoluteFilePath(QString::fromStdU16String(relative)));
}

}  // namespace

void QuestionWindow::EndClicked() {
  // Nothing to end before the start has put up problem 1, nor twice; one end question at a time.
  if (fields_.n < 1 || ending_ || results_) return;
  ending_ = true;
  if (fields_.n <= kProblemsPerExercise) {
    PlayCue(services_.media, kEndAskedCue);
    if (!services_.dialogs.ConfirmEnd(this, profile_.msgtitle)) {
      ending_ = false;
      return;  // the exercise goes on exactly where it was
    }
  }
  FinishExercise();
}

void QuestionWindow::FinishExercise() {
  fields_.lastnum = fields_.n > kProblemsPerExercise ? kProblemsPerExercise : fields_.n;
  const HistoryResult written = WriteHistory(fields_, profile_.prefix);
  if (written.outcome == HistoryOutcome::Failed) {
    // The pupil's work is still shown; the teacher learns that its record is missing.
    const QString text = QString::fromUtf16(texts::kNotSaved) + QLatin1Char('\n') + FullPath(written.path);
    services_.dialogs.Notify(this, profile_.msgtitle, text.toStdU16String());
  }
  results_ = std::make_unique<ResultsWindow>(profile_, services_.dialogs, services_.endProgram, pictureDir_);
  results_->Fill(FillResultsCells(fields_));
  closing_ = true;
  close();
  results_->show();
}

}  // namespace drill
