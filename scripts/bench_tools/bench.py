"""Runs the benchmarks with interleaved repetitions on a virtual display and prints a Markdown table."""

import argparse
import os
import platform
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "desktop_tests"))
import desktop  # noqa: E402

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def drill_programs():
    """The drill programs as drills/drills.txt lists them: the first word of each row."""
    with open(os.path.join(TOP, "drills", "drills.txt"), encoding="utf-8") as f:
        rows = [line.split() for line in f]
    return [row[0] for row in rows if row and not row[0].startswith("#")]


PROGRAMS = drill_programs() + ["Kerrowin"]


def machine():
    cpu = "unknown CPU"
    try:
        with open("/proc/cpuinfo") as f:
            cpu = next(line.split(":", 1)[1].strip() for line in f if line.startswith("model name"))
    except (OSError, StopIteration):
        pass
    return f"{platform.system()} {platform.release()}, {os.cpu_count()} cores, {cpu}"


def start_times(desk, args, folder):
    programs = [("minimal Qt Widgets program", os.path.join(args.tools, "minimal_qt_window"))]
    programs += [(p, os.path.join(args.app_dir, p)) for p in PROGRAMS if os.path.exists(os.path.join(args.app_dir, p))]
    times = {name: [] for name, _ in programs}
    memory = {name: [] for name, _ in programs}
    timer = os.path.join(args.tools, "first_window_timer")
    env = dict(desk.env)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # a pupil's desktop runs without a screen reader
    for _ in range(args.reps):
        for name, path in programs:  # interleaved: every program once per round
            out = subprocess.run([timer, path], cwd=folder, env=env, capture_output=True, text=True, timeout=60)
            if out.returncode == 0:
                ms, rss = out.stdout.split()
                times[name].append(float(ms))
                memory[name].append(int(rss))
    return times, memory


def launcher_to_prompt(desk, args, folder):
    """Milliseconds from the click on a menu entry to the drill's window and to its date prompt."""
    launcher = os.path.join(args.app_dir, "Kerrowin")
    if not os.path.exists(launcher):
        return None
    proc = desk.start(launcher, folder)
    app = desktop.application("Kerrowin", proc.pid)
    win = desktop.window(app, "「Kerrowin」 for Windows")
    window_times, prompt_times = [], []
    tool = os.path.join(args.tools, "maps_after_command")
    for _ in range(args.reps):
        bar = desktop.wait_for("the menu", lambda: next(
            (c for c in desktop.descendants(win) if c.getRoleName() in ("menu", "menu item") and c.name == "メニュー"), None))
        desk.click(bar)
        entry = desktop.wait_for("the first entry", lambda: next(
            (c for c in desktop.descendants(app) if c.getRoleName() == "menu item"
             and c.name == "１けたのたしざん・ひきざん" and desktop.showing(c)), None))
        x, y, w, h = desktop.extents(entry)
        desk.xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
        out = subprocess.run([tool, "2", "xdotool", "click", "1"], env=desk.env, capture_output=True, text=True,
                             timeout=60)
        lines = out.stdout.split()
        if len(lines) == 2:
            window_times.append(float(lines[0]))
            prompt_times.append(float(lines[1]))
        drill = desktop.application("orvalen", timeout=20)
        os.kill(drill.get_process_id(), 15)
        desktop.wait_for("the drill to end", lambda: all(a is None or a.name != "orvalen" for a in desktop.applications()))
    proc.terminate()
    return window_times, prompt_times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app-dir", required=True)
    parser.add_argument("--tools", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--reps", type=int, default=15)
    args = parser.parse_args()
    folder = desktop.run_folder(args.app_dir)
    print(f"Machine: {machine()}; virtual display Xvfb with metacity; {args.reps} interleaved rounds.\n")
    with desktop.Desktop() as desk:
        times, memory = start_times(desk, args, folder)
        launcher = launcher_to_prompt(desk, args, folder)
    floor = statistics.median(times["minimal Qt Widgets program"])
    print("| program | exec to first window, median ms | worst ms | ratio to minimal Qt | peak resident MiB at start |")
    print("|---|---|---|---|---|")
    for name, values in times.items():
        if not values:
            print(f"| {name} | did not start | | | |")
            continue
        med = statistics.median(values)
        print(f"| {name} | {med:.1f} | {max(values):.1f} | {med / floor:.2f} | {max(memory[name]) / 1024:.1f} |")
    if launcher and launcher[0]:
        print(f"\nLauncher menu choice to the drill's question window: median {statistics.median(launcher[0]):.1f} ms, "
              f"worst {max(launcher[0]):.1f} ms; to its date prompt: median {statistics.median(launcher[1]):.1f} ms, "
              f"worst {max(launcher[1]):.1f} ms ({len(launcher[0])} runs; includes starting xdotool for the click).")
    exercise = subprocess.run(["dbus-run-session", "--", "/usr/bin/python3",
                               os.path.join(os.path.dirname(desktop.__file__), "drill_run_test.py"),
                               "--app-dir", args.app_dir, "--program", "orvalen"],
                              capture_output=True, text=True, timeout=300)
    for line in exercise.stdout.splitlines():
        if "peak resident memory" in line or line.startswith("took"):
            print(f"\nWhole exercise of orvalen on the virtual display: {line}")
    extra = [os.path.join(args.build, "benches", name)
             for name in ("sound_bench", "answer_click_bench", "one_line_paste_bench")]
    for tool in extra:
        if os.path.exists(tool):
            print()
            sys.stdout.flush()
            subprocess.run([tool], cwd=folder, env=dict(os.environ, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="offscreen"))


if __name__ == "__main__":
    main()
