// What every program of the system does once at start: fonts, Japanese standard buttons, version.
#pragma once

#include <QApplication>

#include "layout_faces.h"

namespace drill {

// Maps the layouts' font to the digit face at `digitFace` and IPA P Gothic (before any text is
// laid out), loads Qt's Japanese translation (so message boxes read "はい"/"いいえ" on any
// machine) and sets the program's name and version.
void SetUpApplication(QApplication& app, const QString& programName, const QString& digitFace = DigitFacePath());

}  // namespace drill
