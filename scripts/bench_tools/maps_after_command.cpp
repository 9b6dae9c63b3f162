// Runs a command and reports the milliseconds until each of the next N top-level windows is mapped.
#include <X11/Xlib.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: maps_after_command N COMMAND [ARGS…]\n");
    return 2;
  }
  const int wanted = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  // SubstructureNotifyMask on the root window reports map events for its direct children, which
  // are the top-level windows being counted.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  // Passing True discards events already queued, so maps from before the command starts are not
  // counted.
  XSync(display, True);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) return 2;
  int seen = 0;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  // Gives up after 20 seconds even if fewer than N maps arrived.
  while (seen < wanted && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    while (XPending(display) && seen < wanted) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) {
        ++seen;
        std::printf("%.2f\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
    }
    // Sleeps up to 50 ms until the X connection has data, rather than spinning.
    poll(&fd, 1, 50);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Exits 1 when the deadline passed before N maps, after waiting for the command itself to exit.
  return seen == wanted ? 0 : 1;
}
