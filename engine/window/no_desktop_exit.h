// Ends a program that finds no graphical desktop with one line of its own and exit code 1,
// instead of Qt's advice about platform plugins and an abort.
#pragma once

#include <string>

namespace drill {

// Lives across the construction of the QApplication. Meanwhile a fatal message from Qt,
// which at that point means that its platform plugin could not open a desktop, prints the
// one line and exits 1; every other message is held back (the plugin's warnings that
// precede the fatal one are part of that advice) and handed on, in order, by Release().
class NoDesktopExit {
 public:
  explicit NoDesktopExit(const std::string& programPath);
  ~NoDesktopExit();
  NoDesktopExit(const NoDesktopExit&) = delete;
  NoDesktopExit& operator=(const NoDesktopExit&) = delete;

  // The application is up: Qt's messages go their usual way again.
  void Release();

 private:
  bool active_ = false;
};

// The line printed, without its line end, for a program and the DISPLAY value (null when unset).
std::string NoDesktopLine(const std::string& programPath, const char* display);

}  // namespace drill
