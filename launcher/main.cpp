// Kerrowin: the menu that plays its music and starts the drills.
#include <QApplication>

#include "application_setup.h"
#include "form_builder.h"
#include "launcher_window.h"
#include "program_starter.h"
#include "qt_dialogs.h"
#include "sdl_media_control.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  drill::SetUpApplication(app, QStringLiteral("Kerrowin"));
  drill::SdlMediaControl media;
  drill::QtDialogs dialogs;
  drill::DetachedSpawner spawner;
  drill::ProgramStarter starter(spawner);
  drill::LauncherWindow window(media, dialogs, starter, drill::PictureFolder());
  window.show();
  return app.exec();
}
