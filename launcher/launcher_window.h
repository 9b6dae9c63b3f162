// The launcher's only window: emblems in a frame, "おわり", and the menu that starts the drills.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>

#include "dialogs.h"
#include "launcher_layout.h"
#include "media_control.h"
#include "program_starter.h"

class QMenu;

namespace drill {

class LauncherWindow final : public QMainWindow {
  Q_OBJECT
 public:
  // Pictures are read from `pictureDir`; the services stay the caller's and must outlive the window.
  LauncherWindow(MediaControl& media, Dialogs& dialogs, ProgramStarter& starter, const QString& pictureDir);

  // Stops whatever plays and starts the drill's program file (a name from the menu table).
  void StartDrill(const std::u16string& file);
  // The end sound, then the end question; only Yes closes the window and ends the launcher.
  void EndLauncher();

  // The area below the menu bar that the layout's places are measured in.
  QWidget* ClientArea() const { return centralWidget(); }
  QWidget* Control(const std::string& name) const;
  QMenu* Menu() const { return menu_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void BuildControls(const LauncherForm& form, const QString& pictureDir);
  void BuildMenu();
  void PlaceBelowMenuBar(const LauncherForm& form);

  MediaControl& media_;
  Dialogs& dialogs_;
  ProgramStarter& starter_;
  std::map<std::string, QWidget*> controls_;
  QMenu* menu_ = nullptr;
  bool musicStarted_ = false;
};

}  // namespace drill
