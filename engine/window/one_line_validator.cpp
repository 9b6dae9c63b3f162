#include "one_line_validator.h"

#include <QLineEdit>
#include <algorithm>

namespace drill {

bool BreaksOneLine(QChar ch) {
  const char16_t u = ch.unicode();
  // C0 controls and DEL, C1 controls, LINE SEPARATOR and PARAGRAPH SEPARATOR: exactly the
  // characters Unicode classes as controls, plus the two separators.
  return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const {
  Q_UNUSED(pos);  // one character for one: the cursor's place still means the same
  fixup(input);
  return Acceptable;
}

void OneLineValidator::fixup(QString& input) const {
  // Scans first, so that the common case (nothing to change) leaves the string's
  // shared data alone; a whole pasted text is one pass.
  const QChar* begin = input.constData();
  const QChar* end = begin + input.size();
  const QChar* first = std::find_if(begin, end, BreaksOneLine);
  if (first == end) return;
  QChar* data = input.data();  // detaches once
  for (qsizetype i = first - begin; i < input.size(); ++i)
    if (BreaksOneLine(data[i])) data[i] = QLatin1Char(' ');
}

void KeepOnOneLine(QLineEdit* box) { box->setValidator(new OneLineValidator(box)); }

}  // namespace drill
