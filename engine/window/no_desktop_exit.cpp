/*
 * Installs a Qt message handler while the application is being built. A fatal message prints one
 * line naming the program and its DISPLAY state, then exits with code 1 without unwinding. Every
 * other message is stored, along with copies of its context strings. Release() puts the previous
 * handler back and replays the stored messages to it in the order they came.
 */
#include "no_desktop_exit.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace drill {
namespace {

// Owns copies of a message's context strings; on replay, an empty string becomes a null pointer
// again.
struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

// A message handler is a plain function: its state lives here, guarded because Qt may log
// from a thread of its own while the application is being built.
std::mutex gMutex;
QtMessageHandler gPrevious = nullptr;
std::string gProgram;
std::vector<HeldMessage> gHeld;

std::string Str(const char* s) { return s ? s : ""; }

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const std::string line = NoDesktopLine(gProgram, std::getenv("DISPLAY")) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // _Exit ends the process at once, without destructors or atexit handlers; it does not flush
    // streams, so stderr is flushed by hand first.
    std::_Exit(1);
  }
  std::lock_guard lock(gMutex);
  gHeld.push_back({type, Str(context.file), Str(context.function), Str(context.category), context.line, text});
}

}  // namespace

std::string NoDesktopLine(const std::string& programPath, const char* display) {
  const auto slash = programPath.rfind('/');
  std::string name = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
  // A path ending in a slash leaves no name, so "This program" stands in; "/opt/x/drill" gives
  // "drill".
  if (name.empty()) name = "This program";
  const std::string where = display && *display ? std::string("nothing answers at DISPLAY=") + display
                                                : std::string("DISPLAY is not set");
  return name + ": needs a graphical desktop to run, and none could be opened (" + where + ").";
}

NoDesktopExit::NoDesktopExit(const std::string& programPath) : active_(true) {
  {
    std::lock_guard lock(gMutex);
    gProgram = programPath;
    gHeld.clear();
  }
  gPrevious = qInstallMessageHandler(HoldOrExit);
}

NoDesktopExit::~NoDesktopExit() { Release(); }

void NoDesktopExit::Release() {
  if (!active_) return;
  active_ = false;
  qInstallMessageHandler(gPrevious);
  std::vector<HeldMessage> held;
  {
    std::lock_guard lock(gMutex);
    held.swap(gHeld);
  }
  for (const HeldMessage& m : held) {
    const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                     m.function.empty() ? nullptr : m.function.c_str(),
                                     m.category.empty() ? nullptr : m.category.c_str());
    // With no previous handler, the held messages are dropped.
    if (gPrevious) gPrevious(m.type, context, m.text);
  }
}

}  // namespace drill
