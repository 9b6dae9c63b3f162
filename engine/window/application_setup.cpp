#include "application_setup.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "qt_text.h"
#include "screen_units.h"

namespace drill {

void SetUpApplication(QApplication& app, const QString& programName) {
  QFont::insertSubstitution(QString::fromUtf16(kLayoutFontFamily), QStringLiteral("IPAPGothic"));
  QApplication::setApplicationName(programName);
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

}  // namespace drill
