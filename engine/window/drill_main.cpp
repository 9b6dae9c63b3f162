#include "drill_main.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "application_setup.h"
#include "qt_dialogs.h"
#include "question_window.h"
#include "lazy_media_control.h"
#include "seeded_random.h"
#include "system_clock.h"

namespace drill {

int RunDrill(int argc, char** argv, const DrillProfile& profile) {
  QApplication app(argc, argv);
  SetUpApplication(app, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  // Closing the question window hands over to the results window; only the results
  // window's end quits.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(QDir(PictureFolder()).filePath(QStringLiteral("drill.png"))));

  SystemClock clock;
  SeededRandom random;
  QtDialogs dialogs;
  LazyMediaControl media;
  QuestionWindow window(profile, {clock, random, dialogs, media, [] { QCoreApplication::quit(); }});
  window.show();
  media.Preload();  // the sound libraries load while the pupil reads the first window
  return app.exec();
}

}  // namespace drill
