"""Every program started with no graphical desktop: one line of its own that says so, and exit code 1 (not Qt's
advice about platform plugins and an abort). Both ways a school PC meets it: no DISPLAY at all, and a DISPLAY
at which no X server answers."""

import argparse
import os
import subprocess
import sys
import tempfile


def unused_display():
    """A display number with no X server behind it: no socket and no lock file."""
    for number in range(917, 999):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise SystemExit("no unused display number")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app-dir", required=True)
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    base = {key: value for key, value in os.environ.items()
            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME")}
    cases = [("DISPLAY unset", dict(base)), ("DISPLAY with no server", dict(base, DISPLAY=unused_display()))]
    failures = []
    with tempfile.TemporaryDirectory(prefix="drill-nodisplay-") as folder:
        os.mkdir(os.path.join(folder, "rirekidata"))
        for program in args.programs:
            for case, env in cases:
                done = subprocess.run([os.path.join(args.app_dir, program)], cwd=folder, env=env,
                                      stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
                said = (done.stdout + done.stderr).decode("utf-8", "replace")
                lines = said.splitlines()
                problems = []
                if done.returncode != 1:
                    problems.append(f"exit code {done.returncode}")
                if len(lines) != 1 or not said.endswith("\n"):
                    problems.append(f"{len(lines)} lines")
                elif not (lines[0].startswith(program + ":") and "graphical desktop" in lines[0]):
                    problems.append("the line does not name the program and the desktop it needs")
                if "plugin" in said.lower() or "Qt" in said:
                    problems.append("Qt's own advice is printed")
                if env.get("DISPLAY") and env["DISPLAY"] not in said:
                    problems.append("the line does not name the DISPLAY tried")
                if os.listdir(os.path.join(folder, "rirekidata")):
                    problems.append("files appeared in rirekidata")
                print(f"{program}, {case}: exit {done.returncode}, {said!r}")
                if problems:
                    failures.append(f"{program}, {case}: " + "; ".join(problems))
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
