// What every program of the system does once at start: fonts, Japanese standard buttons, version.
#pragma once

#include <QApplication>

namespace drill {

// Maps the layouts' font to IPA P Gothic, loads Qt's Japanese translation (so message
// boxes read "はい"/"いいえ" on any machine) and sets the program's name and version.
void SetUpApplication(QApplication& app, const QString& programName);

}  // namespace drill
