"""Runs the benchmarks with interleaved repetitions on a virtual display and prints a Markdown table."""

import argparse
import os
import platform
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine", "e2e"))
import desktop  # noqa: E402

PROGRAMS = ["orvalen", "eskorat", "falvino", "hulvane", "ixmorel", "jelkarno", "kovraine", "lunmesko", "mirvola",
            "nostrelo", "Kerrowin"]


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
    floor = statistics.median(times["minimal Qt Widgets program"])
    print("| program | exec to first window, median ms | worst ms | ratio to minimal Qt | peak resident MiB at start |")
    print("|---|---|---|---|---|")
    for name, values in times.items():
        if not values:
            print(f"| {name} | did not start | | | |")
            continue
        med = statistics.median(values)
        print(f"| {name} | {med:.1f} | {max(values):.1f} | {med / floor:.2f} | {max(memory[name]) / 1024:.1f} |")
    extra = [os.path.join(args.build, "engine", "sound", "sound_bench"),
             os.path.join(args.build, "engine", "window", "answer_click_bench"),
             os.path.join(args.build, "launcher", "launcher_bench")]
    for tool in extra:
        if os.path.exists(tool):
            print()
            sys.stdout.flush()
            subprocess.run([tool], cwd=folder, env=dict(os.environ, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="offscreen"))


if __name__ == "__main__":
    main()
