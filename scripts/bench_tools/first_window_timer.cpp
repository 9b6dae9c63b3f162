// Starts a program and reports the milliseconds from exec to its first window mapped on the X display.
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_window_timer PROGRAM\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_window_timer: no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  char* child[] = {argv[1], nullptr};
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, child, environ) != 0) {
    std::perror("posix_spawn");
    return 2;
  }
  double ms = -1;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  while (ms < 0) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && ms < 0)
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (ms >= 0) break;
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) break;
    poll(&fd, 1, 100);
  }
  // Give the program a moment past its first paint, then read how much memory it took.
  usleep(300000);
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  std::printf("%.2f %ld\n", ms, usage.ru_maxrss);
  return ms < 0 ? 1 : 0;
}
