#include "drill_main.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "application_setup.h"
#include "name_only_arguments.h"
#include "no_desktop_exit.h"
#include "picture_file.h"
#include "qt_dialogs.h"
#include "question_window.h"
#include "lazy_media_control.h"
#include "seeded_random.h"
#include "system_clock.h"

namespace drill {

int RunDrill(int argc, char** argv, const DrillProfile& profile) {
  NameOnlyArguments arguments(argc, argv);
  NoDesktopExit noDesktop(arguments.Name());
  QApplication app(arguments.Count(), arguments.Values());
  noDesktop.Release();
  SetUpApplication(app, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  // Closing the question window hands over to the results window; only the results
  // window's end quits.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QIcon(LoadPicture(QDir(PictureFolder()).filePath(QStringLiteral("drill.png")))));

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
