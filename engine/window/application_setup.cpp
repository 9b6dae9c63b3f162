/*
 * Runs once at start, before any window exists. The translator is parented to the application, so
 * it lives as long as the application, and it is installed only if it loads.
 */
#include "application_setup.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace drill {

void SetUpApplication(QApplication& app, const QString& programName, const QString& digitFace) {
  InstallLayoutFaces(digitFace);
  QApplication::setApplicationName(programName);
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

}  // namespace drill
