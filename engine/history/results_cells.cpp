/*
 * Copies each problem's text as stored. Only for a nonzero time does it also format the time and
 * the wrong-try count. ID and date pass through unchanged.
 */
#include "results_cells.h"

#include "number_text.h"
#include "time_picture.h"

namespace drill {

ResultsCells FillResultsCells(const ExerciseFields& fields) {
  ResultsCells cells;
  for (int k = 1; k <= kProblemsPerExercise; ++k) {
    cells.m.at(k) = fields.mym.at(k);
    const float time = fields.mytt.at(k);
    if (time != 0.0f) {
      cells.tt.at(k) = ResultsTimeText(time);
      cells.gotou.at(k) = SignedText(fields.mygotou.at(k));
    }
  }
  cells.labid = fields.myid;
  cells.labdate = fields.mydate;
  return cells;
}

}  // namespace drill
