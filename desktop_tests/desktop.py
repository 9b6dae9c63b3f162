"""A real desktop for end-to-end tests: Xvfb, metacity and AT-SPI, driven as a pupil would with xdotool."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi


class TestFailure(AssertionError):
    pass


def wait_for(what, probe, timeout=20.0, interval=0.05):
    """Polls probe() until it gives something truthy; fails with `what` after timeout seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the accessibility tree changes under our feet
            last_error = error
        time.sleep(interval)
    raise TestFailure(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))


class Desktop:
    """An X server with a window manager; must run inside dbus-run-session so AT-SPI has a bus."""

    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self.procs = []
        self.env = dict(os.environ)
        self.clipboard_owner = None

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        self.procs.append(xvfb)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise TestFailure("Xvfb did not start")
        self.display = f":{number}"
        self.env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        NO_AT_BRIDGE="0", SDL_AUDIODRIVER=self.env.get("SDL_AUDIODRIVER", "dummy"))
        self.env.pop("WAYLAND_DISPLAY", None)
        self.reports = sanitizer_report_folder(self.env)
        # The accessibility bus puts its socket in the runtime folder: each desktop gets its own,
        # so tests running side by side never meet on one bus.
        self.env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="drill-runtime-")  # mkdtemp makes it 0700
        os.environ.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.env["XDG_RUNTIME_DIR"])
        subprocess.run(["dbus-update-activation-environment", f"DISPLAY={self.display}",
                        f"XDG_RUNTIME_DIR={self.env['XDG_RUNTIME_DIR']}"], env=self.env, check=True,
                       capture_output=True)
        wm = subprocess.Popen(["metacity", "--sm-disable", "--replace"], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(wm)
        wait_for("the window manager", lambda: self._has_window_manager(), timeout=15)
        return self

    def _has_window_manager(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    def __exit__(self, *exc):
        # Programs started by ours (drills from the launcher) first, while the display is still there.
        self._end_stragglers()
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    proc.kill()
        self._end_stragglers()
        if self.reports:
            found = sanitizer_reports(self.reports)
            if found:
                raise TestFailure("sanitizer reports from programs of this desktop:\n" + "\n".join(found))
        return False

    def _end_stragglers(self):
        """Ends the programs that carry this desktop's report folder but were not started here."""
        if not self.reports:
            return
        mine = {proc.pid for proc in self.procs}
        stragglers = [pid for pid in processes_with(f"log_path={self.reports}/") if pid not in mine]
        for pid in stragglers:
            try:
                os.kill(pid, 15)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 10
        while any(os.path.exists(f"/proc/{pid}") for pid in stragglers) and time.monotonic() < deadline:
            time.sleep(0.05)

    def start(self, program, cwd, extra_env=None, args=()):
        """Starts a program on this desktop; a variable given as None in extra_env is left out."""
        env = dict(self.env, **(extra_env or {}))
        env = {key: value for key, value in env.items() if value is not None}
        proc = subprocess.Popen([program, *args], cwd=cwd, env=env, stdin=subprocess.DEVNULL)
        self.procs.append(proc)
        return proc

    # Input, as a pupil gives it.
    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True)

    def click(self, acc):
        ext = extents(acc)
        x, y = ext[0] + ext[2] // 2, ext[1] + ext[3] // 2
        # "mousemove --sync" waits for the pointer to move, which it never does when it is there already.
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", str(x), str(y))
        # A window another program opened may still cover the control: a click there would land on
        # it and the test would only time out later, far from the cause.
        owner = acc.get_application().get_process_id()
        wait_for(f"'{acc.name}' to be uncovered", lambda: self.window_pid(self.window_under_pointer()) in (owner, None),
                 timeout=5)
        self.xdotool("click", "1")

    def bring_forward(self, window_id, newcomer_pid):
        """Brings a window to the front over the windows a program has just opened. The window manager
        maps and focuses a newcomer's windows a while after they report themselves shown; activated
        before that, the window would be covered again behind our back."""
        wait_for(f"the windows of process {newcomer_pid} to take the focus",
                 lambda: self.window_pid(self.active_window()) == newcomer_pid)
        self.xdotool("windowactivate", "--sync", window_id)
        wait_for(f"window {window_id} in front", lambda: self.active_window() == int(window_id)
                 and self.stacking()[-1:] == [int(window_id)])

    def active_window(self):
        out = subprocess.run(["xdotool", "getactivewindow"], env=self.env, capture_output=True, text=True).stdout
        return int(out) if out.strip().isdigit() else None

    def window_under_pointer(self):
        window = self._mouse_location().get("WINDOW", "")
        return int(window) if window.isdigit() else None

    def window_pid(self, window_id):
        """The process that owns a window, or None where the window does not say."""
        if window_id is None:
            return None
        out = subprocess.run(["xdotool", "getwindowpid", str(window_id)], env=self.env, capture_output=True,
                             text=True).stdout
        return int(out) if out.strip().isdigit() else None

    def stacking(self):
        """The managed windows from the bottom up."""
        out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=self.env, capture_output=True,
                             text=True).stdout
        return [int(word.strip(","), 16) for word in out.partition("#")[2].split()]

    def pointer(self):
        values = self._mouse_location()
        return (int(values.get("X", -1)), int(values.get("Y", -1)))

    def _mouse_location(self):
        out = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env, capture_output=True,
                             text=True).stdout
        return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)

    def type(self, text):
        if text:
            self.xdotool("type", "--delay", "8", "--", text)

    def key(self, *names):
        self.xdotool("key", *names)

    def paste(self, text):
        """Pastes text with Ctrl+V from the clipboard, which another program owns as a pupil's editor would:
        the way to enter what a keyboard cannot type, such as control characters or very long texts."""
        if self.clipboard_owner is not None and self.clipboard_owner.poll() is None:
            self.clipboard_owner.terminate()
            self.clipboard_owner.wait(timeout=5)
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"], env=self.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode("utf-8", "surrogatepass"))
        owner.stdin.close()
        self.clipboard_owner = owner
        self.procs.append(owner)
        wait_for("the clipboard to hold the text", lambda: subprocess.run(
            ["xclip", "-selection", "clipboard", "-o"], env=self.env, capture_output=True).stdout
            == text.encode("utf-8", "surrogatepass"), timeout=10)
        self.key("ctrl+v")

    def screenshot(self, path, window_id=None):
        target = window_id if window_id else "root"
        subprocess.run(["import", "-display", self.display, "-window", target, path], env=self.env, check=True,
                       capture_output=True)

    def window_ids(self, pid):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=self.env,
                             capture_output=True, text=True).stdout
        return [line for line in out.split() if line]

    def title_bar(self, window_id):
        """The title the window manager shows for a window (its _NET_WM_NAME), which may differ from the
        caption that the accessibility tree reports."""
        out = subprocess.run(["xprop", "-id", window_id, "_NET_WM_NAME"], env=self.env, capture_output=True,
                             text=True).stdout
        _, _, value = out.strip().partition(" = ")
        return value[1:-1].replace('\\"', '"') if value.startswith('"') else None

    def client_geometry(self, window_id):
        """The client area's place and size on the screen, as xwininfo reports it."""
        out = subprocess.run(["xwininfo", "-id", window_id], env=self.env, capture_output=True, text=True).stdout
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))


# Sanitizer builds.

SANITIZER_VARIABLES = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS")


def sanitizer_report_folder(env):
    """Under a sanitizer build whose options name a log_path, gives this desktop's programs (and the
    programs they start, which inherit the variables) a report folder of their own beside it, so a report
    fails the test that caused it even when the program is killed or nobody waits for its exit."""
    base = None
    for name in SANITIZER_VARIABLES:
        for item in env.get(name, "").split(":"):
            if item.startswith("log_path="):
                base = os.path.dirname(item[len("log_path="):])
    if base is None:
        return None
    # Named for the test: the script and its plain arguments (a row, a program), not its paths.
    words = [os.path.splitext(os.path.basename(sys.argv[0]))[0]]
    words += [a for a in sys.argv[1:] if not a.startswith("-") and "/" not in a]
    folder = tempfile.mkdtemp(prefix="-".join(words) + "-", dir=base)
    for name in SANITIZER_VARIABLES:
        if name in env:
            kept = [item for item in env[name].split(":") if item and not item.startswith("log_path=")]
            env[name] = ":".join(kept + [f"log_path={folder}/report"])
    return folder


def sanitizer_reports(folder):
    """The reports written into the folder, each with its file's name."""
    found = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), errors="replace") as f:
            text = f.read()
        if text.strip():
            found.append(f"--- {name}\n{text}")
    return found


def processes_with(marker):
    """The processes whose environment holds `marker`."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if marker.encode() in f.read():
                    found.append(int(entry))
        except OSError:
            pass
    return found


# The accessibility tree.

def applications():
    desk = pyatspi.Registry.getDesktop(0)
    return [desk.getChildAtIndex(i) for i in range(desk.childCount)]


def application(name, pid=None, timeout=20):
    def probe():
        for app in applications():
            if app is not None and app.name == name and (pid is None or app.get_process_id() == pid):
                return app
        return None
    return wait_for(f"application {name}", probe, timeout)


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def window(app, title, timeout=20):
    """A window of the program on the screen, by its title."""
    return wait_for(f"window '{title}'", lambda: next(
        (w for w in windows(app) if w is not None and w.name == title and showing(w)), None), timeout)


def descendants(acc):
    """Every node below `acc`, in the order a reader meets them."""
    stack = [acc]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))


def control(win, name, timeout=10):
    """A control by the name the layout gives it (carried as its accessible description)."""
    return wait_for(f"control {name}",
                    lambda: next((c for c in descendants(win) if c.description == name), None), timeout)


def controls(win):
    """Every named control of a window at once: one walk of the tree instead of one per lookup."""
    return {c.description: c for c in descendants(win) if c.description}


def find_role(win, role_name, name=None):
    return [c for c in descendants(win) if c.getRoleName() == role_name and (name is None or c.name == name)]


def button(win, caption):
    """A push button by its caption; a message box's standard buttons carry their access key, as in "はい(Y)"."""
    def probe():
        for b in find_role(win, "push button"):
            if b.name == caption or re.fullmatch(re.escape(caption) + r"\([A-Z]\)", b.name or ""):
                return b
        return None
    return wait_for(f"the button {caption}", probe)


def text_of(acc):
    """The shown text of a label or text box, read fresh from the program."""
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return acc.name


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def focused(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED)


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    raise TestFailure(f"{acc.name} has no press action")


def run_folder(app_dir, with_sounds=True, with_history_folder=True):
    """A fresh current folder for a program: the sound files and an empty rirekidata, as in build/app."""
    folder = tempfile.mkdtemp(prefix="drill-e2e-")
    if with_sounds:
        for name in os.listdir(app_dir):
            if name.endswith((".wav", ".mid")):
                shutil.copy(os.path.join(app_dir, name), folder)
    if with_history_folder:
        os.mkdir(os.path.join(folder, "rirekidata"))
    return folder
