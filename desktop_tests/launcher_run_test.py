"""The real launcher on a real display: its window and menu, a drill started from it, and its end."""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop as d  # noqa: E402

CAPTION = "「Kerrowin」 for Windows"
END_TITLE = "「Kerrowin」for windows"
DATE_TITLE = "－－　きょうはなんがつなんにちですか。　－－"
ENTRIES = ["１けたのたしざん・ひきざん", "２けたまでのたしざん・ひきざん", "１けたのかずのぶんかい", "２けたまでのかずのぶんかい",
           "３けたまでのたしざん・ひきざん", "１けたのかけざん", "２けたまでのかけざん", "３けたまでのかけざん",
           "１００よりちいさいしょうすうのたしざん・ひきざん", "１０００よりちいさいしょうすうのたしざん・ひきざん",
           "２けたまでのかずとしょうすうのかけざん", "３けたまでのかずとしょうすうのかけざん", "２けたまでのわりざん",
           "３けたまでのわりざん"]


def check(condition, message):
    if not condition:
        raise d.TestFailure(message)


def menu_items(app):
    """The drop-down's entries as the user sees them, separators as None."""
    items = []
    for node in d.descendants(app):
        role = node.getRoleName()
        if role == "menu item" and node.name and node.name != "メニュー":  # the bar's own entry
            items.append((node.name, node))
        elif role == "separator":
            items.append((None, node))
    return items


def open_menu(desk, win):
    bar_item = d.wait_for("the menu メニュー", lambda: next(
        (c for c in d.descendants(win) if c.getRoleName() in ("menu", "menu item") and c.name == "メニュー"), None))
    desk.click(bar_item)
    return bar_item


def visible_entries(app):
    return [(name, node) for name, node in menu_items(app) if node is not None and d.showing(node)]


def run(app_dir, shots):
    folder = d.run_folder(app_dir)
    with d.Desktop() as desk:
        proc = desk.start(os.path.join(app_dir, "Kerrowin"), folder)
        app = d.application("Kerrowin", proc.pid)
        win = d.window(app, CAPTION)
        ids = d.wait_for("the launcher on the screen", lambda: desk.window_ids(proc.pid))
        # The menu bar sits above the client area, inside the X window but outside the layout's measures.
        bar = d.wait_for("the menu bar", lambda: d.find_role(win, "menu bar"))[0]
        bar_height = d.extents(bar)[3]
        x, y, width, height = desk.client_geometry(ids[0])
        check((x, y + bar_height, width, height - bar_height) == (275, 203, 497, 275),
              f"client area below a {bar_height} px menu bar: {(x, y + bar_height, width, height - bar_height)}")

        open_menu(desk, win)
        entries = d.wait_for("the open menu", lambda: [e for e in visible_entries(app)] if len(visible_entries(app)) >= 15 else None)
        names = [name for name, _ in entries]
        check(names == ENTRIES + [None, "おわり"], f"menu entries {names}")
        if shots:
            desk.screenshot(os.path.join(shots, "Kerrowin-menu.png"))
        first = entries[0][1]
        desk.click(first)

        drill = d.application("orvalen", timeout=20)
        d.window(drill, DATE_TITLE)
        drill_pid = drill.get_process_id()
        check(os.path.realpath(f"/proc/{drill_pid}/cwd") == os.path.realpath(folder), "the drill's current folder")

        # The drill's window now covers the launcher: bring the launcher forward, as a pupil would.
        desk.bring_forward(ids[0], drill_pid)
        end_button = d.button(win, "おわり")
        desk.click(end_button)
        question = d.window(app, END_TITLE)
        desk.click(d.button(question, "いいえ"))
        d.wait_for("the question to close", lambda: all(w.name != END_TITLE for w in d.windows(app)))
        time.sleep(0.3)
        check(proc.poll() is None, "the launcher ended on No")

        desk.click(end_button)
        question = d.window(app, END_TITLE)
        desk.click(d.button(question, "はい"))
        code = proc.wait(timeout=20)
        check(code == 0, f"the launcher's exit code {code}")
        check(os.path.exists(f"/proc/{drill_pid}"), "the started drill ended with the launcher")
        os.kill(drill_pid, 15)
    print("Kerrowin: window, menu, a started drill and the end question checked")


def loudest_sample(path, start=0):
    """The largest magnitude among the 16-bit samples SDL's disk driver wrote from byte `start` on."""
    with open(path, "rb") as f:
        f.seek(start)
        data = f.read()
    samples = memoryview(data[: len(data) // 2 * 2]).cast("h")
    return max((abs(v) for v in samples), default=0), len(data)


BYTES_PER_SECOND = 44100 * 2 * 2  # what the disk driver writes: 16-bit stereo


def recorded(path):
    return os.path.getsize(path) if os.path.exists(path) else 0


def run_sound(app_dir, with_music):
    """The music at the first activation and the end sound, as SDL's disk driver records them. The moments are
    taken from the recording, which starts when the sound thread opens the device, not from the wall clock."""
    folder = d.run_folder(app_dir)
    if not with_music:
        os.remove(os.path.join(folder, "smusic.mid"))
    recording = os.path.join(folder, "out.raw")
    with d.Desktop() as desk:
        proc = desk.start(os.path.join(app_dir, "Kerrowin"), folder,
                          {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": recording})
        app = d.application("Kerrowin", proc.pid)
        win = d.window(app, CAPTION)
        d.wait_for("a second and a half of recording", lambda: recorded(recording) >= BYTES_PER_SECOND * 3 // 2,
                   timeout=30)
        music, heard = loudest_sample(recording)
        if with_music:
            check(music > 1000, f"the music is silent (loudest sample {music})")
        else:
            check(music == 0, f"sound without smusic.mid (loudest sample {music})")
        desk.click(d.button(win, "おわり"))
        question = d.window(app, END_TITLE)
        d.wait_for("a second of the end sound", lambda: recorded(recording) >= heard + BYTES_PER_SECOND, timeout=30)
        end_sound, _ = loudest_sample(recording, heard)
        check(end_sound > 1000, f"the end sound is silent (loudest sample {end_sound})")
        desk.click(d.button(question, "はい"))
        code = proc.wait(timeout=20)
        check(code == 0, f"the launcher's exit code {code}")
    print(f"Kerrowin: {'music' if with_music else 'no music file'} and the end sound recorded as expected")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app-dir", required=True)
    parser.add_argument("--shots", default="")
    parser.add_argument("--sound", choices=["music", "no-music"], help="check what is heard instead")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    if args.sound:
        run_sound(args.app_dir, args.sound == "music")
    else:
        run(args.app_dir, args.shots)


if __name__ == "__main__":
    main()
