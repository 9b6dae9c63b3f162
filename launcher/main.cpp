// Kerrowin: the menu that plays its music and starts the drills.
#include <QApplication>

#include "application_setup.h"
#include "form_builder.h"
#include "launcher_window.h"
#include "program_starter.h"
#include "qt_dialogs.h"
#include "lazy_media_control.h"
#include "name_only_arguments.h"
#include "no_desktop_exit.h"

int main(int argc, char** argv) {
  drill::NameOnlyArguments arguments(argc, argv);
  drill::NoDesktopExit noDesktop(arguments.Name());
  QApplication app(arguments.Count(), arguments.Values());
  noDesktop.Release();
  drill::SetUpApplication(app, QStringLiteral("Kerrowin"));
  drill::LazyMediaControl media;
  drill::QtDialogs dialogs;
  drill::DetachedSpawner spawner;
  drill::ProgramStarter starter(spawner);
  drill::LauncherWindow window(media, dialogs, starter, drill::PictureFolder());
  window.show();
  media.Preload();  // the sound libraries load while the pupil reads the first window
  return app.exec();
}
