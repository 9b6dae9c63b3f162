// The launcher's only window: emblems in a frame, "おわり", and the menu that starts the drills.
#pragma once

#include <QMainWindow>
#include <string>

#include "dialogs.h"
#include "form_builder.h"
#include "media_control.h"
#include "program_starter.h"

namespace drill {

// Its controls stand in the central widget, the client area below the menu bar, under their layout names.
class LauncherWindow final : public QMainWindow {
  Q_OBJECT
 public:
  // Pictures are read from `pictureDir`; the services stay the caller's and must outlive the window.
  LauncherWindow(MediaControl& media, Dialogs& dialogs, ProgramStarter& starter, const QString& pictureDir);

  // Stops whatever plays and starts the drill's program file (a name from the menu table).
  void StartDrill(const std::u16string& file);
  // The end sound, then the end question; only Yes closes the window and ends the launcher.
  void EndLauncher();

 protected:
  bool event(QEvent* e) override;

 private:
  void BuildMenu();
  void PlaceBelowMenuBar();

  MediaControl& media_;
  Dialogs& dialogs_;
  ProgramStarter& starter_;
  BuiltForm form_;
  bool musicStarted_ = false;
};

}  // namespace drill
