// The faces that draw the layouts' font: half-em digits from the run folder's digit face, the rest from IPAPGothic.
#pragma once

#include <QString>
#include <QStringList>

namespace drill {

// The face every character but the digits is drawn with.
inline constexpr const char* kTextFaceFamily = "IPAPGothic";

// The digit face of the run folder, in "fonts" beside the program file.
QString DigitFacePath();

// Loads the digit face at `digitFace` and maps the layouts' family to it and then to IPAPGothic:
// Qt takes each character from the first face of the list that has it, so the digits come from
// the digit face and everything else from IPAPGothic, on one line box (the two share their
// vertical metrics). A digit face that is missing, not a plain file, too large, or does not draw
// ten half-em digits with ink on IPAPGothic's line box (CheckDigitFace) is never registered and
// leaves IPAPGothic alone. Gives the families the layouts' family now maps to, in order.
QStringList InstallLayoutFaces(const QString& digitFace);

}  // namespace drill
