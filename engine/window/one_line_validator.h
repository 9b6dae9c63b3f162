// Keeps a line edit on one line: every control character and line or paragraph separator
// that is typed, pasted, dropped or set becomes a blank.
#pragma once

#include <QValidator>

class QLineEdit;

namespace drill {

class OneLineValidator final : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;

  // Rewrites `input` in place, one character for one, so the cursor stays where it was;
  // the text is then always acceptable.
  State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
};

// True for the characters a one-line box never holds: Unicode's controls (C0, DEL, C1)
// and the line and paragraph separators.
bool BreaksOneLine(QChar ch);

// Gives `box` a OneLineValidator of its own.
void KeepOnOneLine(QLineEdit* box);

}  // namespace drill
