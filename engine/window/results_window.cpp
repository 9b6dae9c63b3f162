/*
 * Shows the table of one exercise's results and ends the program through a single confirmed path.
 * The constructor builds the controls from ResultsLayout and wires the end button, and Fill writes
 * the texts. Both the button and a close request from outside go through EndClicked, which asks
 * for confirmation; only on Yes does it close the window and then call endProgram_.
 */
#include "results_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "results_layout.h"

namespace drill {

ResultsWindow::ResultsWindow(const DrillProfile& profile, Dialogs& dialogs, std::function<void()> endProgram,
                             const QString& pictureDir)
    : msgtitle_(profile.msgtitle),
      dialogs_(dialogs),
      endProgram_(std::move(endProgram)),
      form_(this, ResultsLayout(profile.resultsplace), pictureDir) {
  setObjectName(QStringLiteral("Form2"));
  // form_ has already built the controls in the initializer list, so the layout is computed again
  // here to place the window.
  PlaceWindow(this, ResultsLayout(profile.resultsplace));
  connect(form_.Button(rw::kEndButton), &QPushButton::clicked, this, &ResultsWindow::EndClicked);
  form_.Button(rw::kEndButton)->setFocus();
}

void ResultsWindow::Fill(const ResultsCells& cells) {
  for (int k = 1; k <= kProblemsPerExercise; ++k) {
    form_.Label(ResultsCellName("m", k))->setText(QString::fromStdU16String(cells.m.at(k)));
    form_.Label(ResultsCellName("tt", k))->setText(QString::fromStdU16String(cells.tt.at(k)));
    form_.Label(ResultsCellName("gotou", k))->setText(QString::fromStdU16String(cells.gotou.at(k)));
  }
  form_.Label(rw::kId)->setText(QString::fromStdU16String(cells.labid));
  form_.Label(rw::kDate)->setText(QString::fromStdU16String(cells.labdate));
}

void ResultsWindow::EndClicked() {
  // asking_ drops clicks and queued requests that arrive while the confirmation is still open;
  // closing_ drops them once the window is going.
  if (asking_ || closing_) return;
  asking_ = true;
  const bool yes = dialogs_.ConfirmEnd(this, msgtitle_);
  asking_ = false;
  if (!yes) return;
  // closing_ is set before close() so that closeEvent accepts this close instead of asking again.
  closing_ = true;
  close();
  if (endProgram_) endProgram_();
}

void ResultsWindow::closeEvent(QCloseEvent* e) {
  if (closing_) {
    e->accept();
    return;
  }
  // A request from outside is "おわり": only Yes closes the window.
  e->ignore();
  // The question is posted to run after this event returns, not shown from inside it; a request
  // that comes while one is already being asked is dropped by EndClicked's guard.
  QMetaObject::invokeMethod(this, &ResultsWindow::EndClicked, Qt::QueuedConnection);
}

}  // namespace drill
