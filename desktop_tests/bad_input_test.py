"""Bad input given to the real programs on a real display: odd IDs and dates, line breaks pasted into one-line boxes,
a huge answer, missing sound files and audio device, sound file names that point at folders, devices, FIFOs, huge or
mistyped files, waves with a sample rate no sound has, pictures that are FIFOs, a history folder that is missing,
read-only or full or holds leftovers of interrupted saves, a record whose mode forbids writing, an ID too long for a
file name, a run folder deleted under a drill, a wall clock set back or on, a launcher with no drills, a digit face
that would hide the digits, and Qt's own command-line options. Each row checks the outcome shown, a clean end, and
that every earlier history file is left byte for byte. desktop_tests/CMakeLists.txt lists the rows for ctest in
BAD_INPUT_ROWS, which must name the rows of ROWS below (bad_input_rows_test.py checks it)."""

import argparse
import contextlib
import csv
import datetime
import hashlib
import os
import shutil
import signal
import stat
import struct
import subprocess
import sys
import sysconfig
import tempfile
import time
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop as d  # noqa: E402
from drill_programs import DRILLS, answers, problem_text  # noqa: E402

DATE_TITLE = "－－　きょうはなんがつなんにちですか。　－－"
ID_TITLE = "－－　あなたのＩＤはなんですか。　－－"
END_QUESTION = "おわります。いいですか？"
RESULTS_CAPTION = "「学習履歴」"
NOT_SAVED = "保存できませんでした"
HEADER = '"問題内容","解答時間","誤答回数","解答日付"'
LAUNCHER_CAPTION = "「Kerrowin」 for Windows"
LAUNCHER_END_TITLE = "「Kerrowin」for windows"
SKIP = 77  # ctest's SKIP_RETURN_CODE for these tests

ORVALEN = DRILLS["orvalen"]


ENDED = set()  # drills started by a launcher and ended by the test
MADE = []  # folders to remove after the run


class Skipped(Exception):
    pass


def check(condition, message):
    if not condition:
        raise d.TestFailure(message)


def cp932_as_written(text):
    """The text in CP932, a character that CP932 lacks as "?"."""
    return b"".join(ch.encode("cp932") if can_cp932(ch) else b"?" for ch in text)


def can_cp932(ch):
    try:
        ch.encode("cp932")
        return True
    except UnicodeEncodeError:
        return False


def one_line(text):
    """What a one-line box holds of a text given to it: each control character (Unicode's Cc) and each line or
    paragraph separator as a blank."""
    return "".join(" " if unicodedata.category(ch) == "Cc" or ch in "\u2028\u2029" else ch for ch in text)


def history_name(drill, pupil_id):
    safe = "".join("_" if ord(ch) < 32 or ch in '\\/:*?"<>|' else ch for ch in pupil_id)
    return f"F{drill.name}{safe}.txt"


# Earlier records, written the way a finished exercise writes them.

def record_bytes(problems, date):
    lines = [HEADER] + [f'"{p}","{t}",{g},"{date}"' for p, t, g in problems]
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def seed_earlier_records(history, pupil_id):
    """A record of another ID, one of another drill with this ID and an old one of this drill with another
    ID that looks alike; returns their names."""
    records = {
        "Forvalenkenta.txt": record_bytes([(" 3+ 4", "2.5", 1), ("", ".", 2)], "8/1"),
        history_name(DRILLS["mirvola"], pupil_id): record_bytes([(" 9= 4+□", "12.", 0)], "8/2"),
        "Feskoratkenta.txt": record_bytes([(" 1.5+ .25", ".3", 0)], "１２がつ"),
    }
    for name, raw in records.items():
        with open(os.path.join(history, name), "wb") as f:
            f.write(raw)
    return sorted(records)


BIG_FILE = 64 << 20


def snapshot(top):
    """Every file and folder below top, with a digest of each plain file's bytes. A link is known by its
    target and a FIFO or device by its kind, and neither is opened: a sound file's name may point at one. A
    file past BIG_FILE is known by its size, time and first bytes; only sound files planted by a row are."""
    found = {}
    for folder, dirs, files in os.walk(top):
        for name in dirs + files:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, top)] = entry_digest(path)
    return found


def entry_digest(path):
    status = os.lstat(path)
    if stat.S_ISLNK(status.st_mode):
        return "link to " + os.readlink(path)
    if stat.S_ISDIR(status.st_mode):
        return "folder"
    if not stat.S_ISREG(status.st_mode):
        return f"kind {stat.S_IFMT(status.st_mode):o}"
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        if status.st_size > BIG_FILE:
            digest.update(f.read(1 << 20))
            return f"big {status.st_size} {status.st_mtime_ns} {digest.hexdigest()}"
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def check_only_change(before, after, allowed):
    """Nothing but the `allowed` paths changed between two snapshots; earlier files byte-identical."""
    for path, digest in before.items():
        if path in allowed:
            continue
        check(path in after, f"{path} is gone")
        check(after[path] == digest, f"{path} changed")
    extra = sorted(set(after) - set(before) - set(allowed))
    check(not extra, f"files appeared: {extra}")


class Place:
    """A parent folder holding the run folder, so a file written beside it is seen too."""

    def __init__(self, app_dir, with_sounds=True, with_history_folder=True):
        self.parent = tempfile.mkdtemp(prefix="drill-bad-")
        MADE.append(self.parent)
        made = d.run_folder(app_dir, with_sounds, with_history_folder)
        self.folder = os.path.join(self.parent, "run")
        shutil.move(made, self.folder)
        self.history = os.path.join(self.folder, "rirekidata")

    def history_path(self, name):
        return os.path.join("run", "rirekidata", name)


# The pupil's side.

def enter(desk, text):
    """Types what a keyboard types; pastes what it cannot (control characters, characters outside ASCII,
    very long texts)."""
    if text and len(text) <= 400 and all(32 <= ord(ch) < 127 for ch in text):
        desk.type(text)
    elif text:
        desk.paste(text)


def answer_prompt(desk, app, title, text, before_ok=None):
    dialog = d.window(app, title)
    entry = d.wait_for("the prompt's entry", lambda: d.find_role(dialog, "text"))[0]
    d.wait_for("the entry to have the focus", lambda: d.focused(entry))
    enter(desk, text)
    d.wait_for(f"the prompt to read the {len(text)} characters given", lambda: d.text_of(entry) == one_line(text),
               timeout=60)
    if before_ok:
        before_ok()
    desk.click(d.find_role(dialog, "push button", "OK")[0])
    d.wait_for("the prompt to close", lambda: all(w.name != title for w in d.windows(app)))


def replace_answer(desk, box, text):
    desk.key("ctrl+a")
    enter(desk, text)
    d.wait_for(f"the answer box to read the {len(text)} characters given", lambda: d.text_of(box) == one_line(text),
               timeout=30)


class Exercise:
    """One run of a drill program: the prompts, some problems answered right, the end and the results."""

    def __init__(self, desk, drill, place, extra_env=None, args=(), programs=None):
        """`programs`: the folder the program is started from, the run folder's own by default."""
        self.desk, self.drill, self.place = desk, drill, place
        self.proc = desk.start(os.path.join(programs or APP_DIR, drill.name), place.folder, extra_env, args)
        self.app = d.application(drill.name, self.proc.pid)
        self.problems = []

    def begin(self, date, pupil_id, before_first_problem=None):
        """The two prompts up to problem 1; `before_first_problem` is called just before the ID is given."""
        self.date, self.pupil_id = one_line(date), one_line(pupil_id)  # as the prompts hand them on
        answer_prompt(self.desk, self.app, DATE_TITLE, date)
        answer_prompt(self.desk, self.app, ID_TITLE, pupil_id, before_first_problem)
        self.win = d.window(self.app, self.drill.caption)
        d.control(self.win, "Command3")
        self.named = d.controls(self.win)
        self.counter, self.mark = self.named["Label(5)"], self.named["Label(4)"]
        d.wait_for("problem 1", lambda: d.text_of(self.counter) == "［もんだい 1］")

    def problem(self):
        return [d.wait_for("the problem's box", lambda k=k: d.text_of(self.named[f"Label({k})"])) for k in range(3)]

    def answer(self, text):
        box = self.named["Text1"]
        d.wait_for("the answer box to have the focus", lambda: d.focused(box))
        replace_answer(self.desk, box, text)
        self.desk.click(self.named["Command1"])

    def answer_wrong(self):
        """A wrong answer to the problem shown: one more than the right one."""
        first, op, second = self.problem()
        self.answer(str(int(answers(self.drill, first, op, second)[0]) + 1))
        d.wait_for("the wrong mark", lambda: d.text_of(self.mark) == "×")

    def finish_keeping_earlier(self, before, at_results=None):
        """おわり, はい and the end; then nothing but this pupil's record changed since `before`, and the record
        holds the problems answered. `at_results` is called while the results window is up."""
        self.end()
        if at_results:
            at_results()
        self.close()
        name = history_name(self.drill, self.pupil_id)
        check_only_change(before, snapshot(self.place.parent), {self.place.history_path(name)})
        self.check_record(os.path.join(self.place.history, name))

    def answer_right(self, count):
        for _ in range(count):
            n = len(self.problems) + 1  # the problem shown
            first, op, second = self.problem()
            self.answer(answers(self.drill, first, op, second)[0])
            d.wait_for(f"the right mark on problem {n}", lambda: d.text_of(self.mark) == "◎")
            self.problems.append(problem_text(self.drill, first, op, second))
            self.desk.click(self.named["Command2"])
            d.wait_for(f"problem {n + 1}", lambda: d.text_of(self.counter) == f"［もんだい {n + 1}］")

    def end(self, notice_names=None, at_notice=None):
        """おわり and はい; a notice naming `notice_names` must come first when given, none otherwise. The notice's
        text is kept as self.notice; `at_notice(window)` is called before its OK is clicked."""
        self.desk.click(self.named["Command3"])
        question = d.window(self.app, self.drill.msgtitle)
        self.desk.click(d.button(question, "はい"))
        kind, win = d.wait_for("the results window or a notice", self._results_or_notice, timeout=30)
        if notice_names is None:
            check(kind == "results", f"a notice came: {self._texts(win)}")
        else:
            check(kind == "notice", "the results window came without a notice")
            text = next(t for t in self._texts(win) if NOT_SAVED in t)
            check(win.name == self.drill.msgtitle, f"the notice's title {win.name!r}")
            check(notice_names in text, f"the notice {text[:300]!r} does not name {notice_names[:300]!r}")
            self.notice = text
            if at_notice:
                at_notice(win)
            self.desk.click(d.button(win, "OK"))
            kind, win = d.wait_for("the results window", self._results_or_notice, timeout=30)
            check(kind == "results", "a second notice")
        self.results = win
        d.control(win, "Command1")
        cells = d.controls(win)
        check(d.text_of(cells["labid"]) == self.pupil_id, f"labid reads {d.text_of(cells['labid'])[:80]!r}")
        check(d.text_of(cells["labdate"]) == self.date, f"labdate reads {d.text_of(cells['labdate'])[:80]!r}")
        for k, text in enumerate(self.problems, start=1):
            check(d.text_of(cells[f"m({k})"]) == text, f"m({k})")

    def close(self):
        self.desk.click(d.control(self.results, "Command1"))
        question = d.window(self.app, self.drill.msgtitle)
        self.desk.click(d.button(question, "はい"))
        code = self.proc.wait(timeout=20)
        check(code == 0, f"exit code {code}")

    @staticmethod
    def _texts(win):
        return [t for t in (d.text_of(c) or "" for c in d.descendants(win)) if t]

    def _results_or_notice(self):
        for w in d.windows(self.app):
            if w is None or not d.showing(w):
                continue
            if w.name == RESULTS_CAPTION:
                return ("results", w)
            if w.name == self.drill.msgtitle and any(NOT_SAVED in t for t in self._texts(w)):
                return ("notice", w)
        return None

    def check_record(self, path):
        """The new record: header, one row per problem up to the one shown at the end, the date in each."""
        with open(path, "rb") as f:
            raw = f.read()
        lines = raw.split(b"\r\n")
        check(lines[-1] == b"" and len(lines) == len(self.problems) + 3, f"{len(lines) - 1} lines")
        check(raw.count(b"\r") == raw.count(b"\n") == len(lines) - 1, "a lone CR or LF inside a line")
        check(lines[0].decode("cp932") == HEADER, "the header")
        date = cp932_as_written(self.date)
        for k, line in enumerate(lines[1:-1], start=1):
            check(line.endswith(b',"' + date + b'"'), f"row {k} does not end with the date: {line[:80]!r}…")
            problem = self.problems[k - 1].encode("cp932") if k <= len(self.problems) else b""
            check(line.startswith(b'"' + problem + b'","'), f"row {k} problem: {line[:40]!r}")


def full_run(desk, place, date, pupil_id, right=0, notice=None, extra_env=None, drill=ORVALEN):
    run = Exercise(desk, drill, place, extra_env)
    run.begin(date, pupil_id)
    run.answer_right(right)
    run.end(notice)
    run.close()
    return run


# The rows.

def id_row(desk, pupil_id, right=0):
    place = Place(APP_DIR)
    seed_earlier_records(place.history, one_line(pupil_id))
    before = snapshot(place.parent)
    name = history_name(ORVALEN, one_line(pupil_id))
    run = full_run(desk, place, "12/15", pupil_id, right)
    after = snapshot(place.parent)
    check_only_change(before, after, {place.history_path(name)})
    check(place.history_path(name) in after, f"no {name!r} in rirekidata: {sorted(os.listdir(place.history))}")
    run.check_record(os.path.join(place.history, name))
    return name


def row_id_separators(desk):
    for pupil_id in ["ta/ro\\C:hana", "..", "../up", 'a*b?c"d<e>f|g']:
        name = id_row(desk, pupil_id)
        print(f"ID {pupil_id!r}: written as rirekidata/{name}")


def row_id_control(desk):
    pupil_id = "ab\x01cd\x1fe\tf\x7fg"
    name = id_row(desk, pupil_id, right=1)
    check(name == "Forvalenab cd e f g.txt", f"name {name!r}")  # the controls arrive as blanks
    print(f"ID {pupil_id!r} (pasted): shown as {one_line(pupil_id)!r}, written as rirekidata/{name!r}")


def row_line_breaks(desk):
    """Line breaks pasted into the date and the ID: the record keeps one row per problem, the results one line."""
    date, pupil_id = '8/1\r\n"x",9', "hana\r\nko\u2028"
    place = Place(APP_DIR)
    seed_earlier_records(place.history, one_line(pupil_id))
    before = snapshot(place.parent)
    run = full_run(desk, place, date, pupil_id, right=1)
    name = history_name(ORVALEN, one_line(pupil_id))
    check(name == "Forvalenhana  ko .txt", f"name {name!r}")
    check_only_change(before, snapshot(place.parent), {place.history_path(name)})
    path = os.path.join(place.history, name)
    run.check_record(path)
    with open(path, "rb") as f:
        raw = f.read()
    breaks = raw.count(b"\r\n")
    check(breaks == 3, f"{breaks} CR LF lines")
    check(raw.endswith(b',"8/1  "x",9"\r\n'), f"the last row ends {raw[-30:]!r}")
    print(f"date {date!r} and ID {pupil_id!r} (pasted): shown as {run.date!r} and {run.pupil_id!r}, "
          f"written as rirekidata/{name!r} in 3 lines")


def row_id_emoji(desk):
    pupil_id = "ゆうと😀🍙"
    name = id_row(desk, pupil_id)
    check(os.fsencode(name) == ("Forvalen" + pupil_id + ".txt").encode("utf-8"), "the UTF-8 name")
    print(f"ID {pupil_id!r} (pasted): written as rirekidata/{name}, shown as typed")


def row_id_too_long(desk):
    pupil_id = ("abc123xyz" * 34)[:300]
    place = Place(APP_DIR)
    seed_earlier_records(place.history, pupil_id[:40])
    before = snapshot(place.parent)
    full_run(desk, place, "12/15", pupil_id, right=1, notice=history_name(ORVALEN, pupil_id))
    check_only_change(before, snapshot(place.parent), set())
    print("300-character ID: the notice named the file, the results came, nothing written")


def row_dates(desk):
    for date, right in [('8/1 "あさ", 9:00,\'x\'', 2), ("😀𠮷€８がつ", 2), ('12/15,"' + "日付" * 4996 + '"', 2)]:
        place = Place(APP_DIR)
        seed_earlier_records(place.history, "hana")
        before = snapshot(place.parent)
        run = full_run(desk, place, date, "hana", right)
        name = history_name(ORVALEN, "hana")
        check_only_change(before, snapshot(place.parent), {place.history_path(name)})
        run.check_record(os.path.join(place.history, name))
        print(f"date of {len(date)} characters {date[:24]!r}: written as {cp932_as_written(date)[:30]!r} in "
              f"{right + 1} rows, shown as typed")


def row_huge_answer(desk):
    place = Place(APP_DIR)
    seed_earlier_records(place.history, "hana")
    before = snapshot(place.parent)
    run = Exercise(desk, ORVALEN, place)
    run.begin("12/15", "hana")
    first, op, second = run.problem()
    right = answers(ORVALEN, first, op, second)[0]
    box = run.named["Text1"]
    cases = [("9" * 100_000, "×"), ("0" * (100_000 - len(right)) + right, "◎")]
    if right != "0":  # no digits at all reads as 0
        cases.insert(1, ("ゆ" * 100_000, "×"))
    for text, verdict in cases:
        started = time.monotonic()
        run.answer(text)
        d.wait_for(f"the mark {verdict}", lambda: d.text_of(run.mark) == verdict, timeout=60)
        print(f"answer of {len(text)} characters {text[:3]!r}…: {verdict} after {time.monotonic() - started:.1f} s")
        if verdict == "×":
            check(d.enabled(run.named["Command1"]) and not d.enabled(run.named["Command2"]), "buttons after ×")
            # The window still answers: typing clears the mark.
            desk.click(box)
            desk.key("End", "BackSpace")
            d.wait_for("the mark cleared by typing", lambda: d.text_of(run.mark) == "")
    run.problems.append(problem_text(ORVALEN, first, op, second))
    run.desk.click(run.named["Command2"])
    d.wait_for("problem 2", lambda: d.text_of(run.counter) == "［もんだい 2］")
    run.finish_keeping_earlier(before)


def silent(sound_file):
    if not os.path.exists(sound_file):
        return True
    with open(sound_file, "rb") as f:
        return not f.read().strip(b"\0")


def start_orvalen_from_menu(desk, app, win, launcher_window):
    """Chooses orvalen from the launcher's menu, waits for its date prompt and brings the launcher back to the
    front; returns the drill's process id."""
    choose(desk, app, win, "１けたのたしざん・ひきざん")
    drill = d.wait_for("orvalen started by the launcher", lambda: next(
        (a for a in d.applications() if a is not None and a.name == "orvalen" and a.get_process_id() not in ENDED
         and os.path.exists(f"/proc/{a.get_process_id()}")), None), timeout=40)
    d.window(drill, DATE_TITLE)
    drill_pid = drill.get_process_id()
    ENDED.add(drill_pid)
    desk.bring_forward(launcher_window, drill_pid)
    return drill_pid


def launcher_starts_drill(desk, folder, extra_env):
    """The launcher opens, starts orvalen from its menu, and ends on おわり and はい."""
    proc = desk.start(os.path.join(APP_DIR, "Kerrowin"), folder, extra_env)
    app = d.application("Kerrowin", proc.pid)
    win = d.window(app, LAUNCHER_CAPTION)
    ids = d.wait_for("the launcher on the screen", lambda: desk.window_ids(proc.pid))
    drill_pid = start_orvalen_from_menu(desk, app, win, ids[0])
    end_launcher(desk, app, win, proc)
    os.kill(drill_pid, 15)


def choose(desk, app, win, caption):
    bar_item = d.wait_for("the menu メニュー", lambda: next(
        (c for c in d.descendants(win) if c.getRoleName() in ("menu", "menu item") and c.name == "メニュー"), None))
    desk.click(bar_item)
    entry = d.wait_for(f"the entry {caption}", lambda: next(
        (c for c in d.descendants(app) if c.getRoleName() == "menu item" and c.name == caption and d.showing(c)),
        None))
    desk.click(entry)


def end_launcher(desk, app, win, proc):
    desk.click(d.button(win, "おわり"))
    question = d.window(app, LAUNCHER_END_TITLE)
    desk.click(d.button(question, "はい"))
    code = proc.wait(timeout=20)
    check(code == 0, f"the launcher's exit code {code}")


def row_sounds_missing(desk):
    place = Place(APP_DIR, with_sounds=False)
    check(not any(n.endswith((".wav", ".mid")) for n in os.listdir(place.folder)), "sound files in the run folder")
    seed_earlier_records(place.history, "hana")
    before = snapshot(place.parent)
    heard = tempfile.mkdtemp(prefix="drill-heard-")
    MADE.append(heard)
    sound = os.path.join(heard, "drill.raw")
    env = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": sound}
    run = Exercise(desk, ORVALEN, place, env)
    run.begin("12/15", "hana")
    run.answer_wrong()
    run.answer_right(3)
    run.finish_keeping_earlier(before)
    check(silent(sound), "the drill played something without its sound files")
    launcher_sound = os.path.join(heard, "launcher.raw")
    launcher_starts_drill(desk, place.folder, {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": launcher_sound})
    check(silent(launcher_sound), "the launcher played something without its sound files")
    heard_bytes = [os.path.getsize(f) if os.path.exists(f) else 0 for f in (sound, launcher_sound)]
    print(f"no sound files: the exercise ran and ended, the launcher opened and started a drill; "
          f"heard {heard_bytes[0]} and {heard_bytes[1]} bytes, all silence")


def row_no_audio_device(desk):
    for driver in ["no-such-audio-driver", None, "dummy"]:
        place = Place(APP_DIR)
        seed_earlier_records(place.history, "hana")
        before = snapshot(place.parent)
        env = {"SDL_AUDIODRIVER": driver}
        run = Exercise(desk, ORVALEN, place, env)
        run.begin("12/15", "hana")
        run.answer_wrong()
        run.answer_right(2)
        run.finish_keeping_earlier(before)
        launcher_starts_drill(desk, place.folder, env)
        print(f"SDL_AUDIODRIVER={driver}: exercise, results, launcher and a started drill all worked")


def row_history_missing(desk):
    place = Place(APP_DIR, with_history_folder=False)
    before = snapshot(place.parent)
    full_run(desk, place, "12/15", "hana", right=1, notice=history_name(ORVALEN, "hana"))
    check_only_change(before, snapshot(place.parent), set())
    check(not os.path.exists(place.history), "rirekidata was created")
    print("no rirekidata: the notice, the results, no folder made")


def mount_tmpfs(folder, size):
    if os.geteuid() != 0:
        raise Skipped("not root: cannot mount a tmpfs on rirekidata")
    done = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size},mode=0755", "tmpfs", folder],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise Skipped(f"mount failed: {done.stderr.strip()}")


def unmount(folder):
    if subprocess.run(["umount", folder], capture_output=True).returncode != 0:
        subprocess.run(["umount", "-l", folder], capture_output=True)


def row_history_read_only(desk):
    place = Place(APP_DIR)
    mount_tmpfs(place.history, "64k")
    try:
        seed_earlier_records(place.history, "hana")
        subprocess.run(["mount", "-o", "remount,ro", place.history], check=True, capture_output=True)
        before = snapshot(place.parent)
        full_run(desk, place, "12/15", "hana", right=1, notice=history_name(ORVALEN, "hana"))
        check_only_change(before, snapshot(place.parent), set())
    finally:
        unmount(place.history)
    print("read-only rirekidata: the notice, the results, earlier records unchanged")


def row_history_full(desk):
    place = Place(APP_DIR)
    mount_tmpfs(place.history, "64k")
    try:
        seed_earlier_records(place.history, "hana")
        with open(os.path.join(place.history, history_name(ORVALEN, "hana")), "wb") as f:
            f.write(record_bytes([(" 5- 2", "3.", 0)], "12/1"))  # the record the new one would replace
        filler = os.path.join(place.history, "filler")
        fd = os.open(filler, os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(fd, b"\xff" * 1024) > 0:
                pass
        except OSError:
            pass  # full
        os.close(fd)
        # Room for a small file but not for the new record with its long date.
        with open(filler, "r+b") as f:
            f.truncate(max(0, os.path.getsize(filler) - 8192))
        free = os.statvfs(place.history).f_bavail * os.statvfs(place.history).f_frsize
        before = snapshot(place.parent)
        date = "12/15 " + "x" * 10_000
        check(free < len(date), f"{free} bytes free")
        full_run(desk, place, date, "hana", right=1, notice=history_name(ORVALEN, "hana"))
        check_only_change(before, snapshot(place.parent), set())
    finally:
        unmount(place.history)
    print(f"full rirekidata ({free} bytes free): the notice, the results, the earlier records unchanged, "
          "no temporary file left")


def row_launcher_alone(desk):
    parent = tempfile.mkdtemp(prefix="drill-bad-")
    MADE.append(parent)
    alone = os.path.join(parent, "launcher")
    os.mkdir(alone)
    shutil.copy2(os.path.join(APP_DIR, "Kerrowin"), alone)
    shutil.copytree(os.path.join(APP_DIR, "pictures"), os.path.join(alone, "pictures"))
    for name in os.listdir(APP_DIR):
        if name.endswith((".wav", ".mid")):
            shutil.copy(os.path.join(APP_DIR, name), alone)
    path = "/usr/local/bin:/usr/bin:/bin"
    for program in ["orvalen", "mirvola"]:
        check(shutil.which(program, path=path) is None, f"{program} is on {path}")
    before = snapshot(parent)
    proc = desk.start(os.path.join(alone, "Kerrowin"), alone, {"PATH": path})
    app = d.application("Kerrowin", proc.pid)
    win = d.window(app, LAUNCHER_CAPTION)
    for caption, program in [("１けたのたしざん・ひきざん", "orvalen"), ("１けたのかずのぶんかい", "mirvola")]:
        choose(desk, app, win, caption)
        wanted = f"「{program}」を はじめられませんでした。"
        notice = d.wait_for(f"the notice for {program}", lambda: next(
            (w for w in d.windows(app) if w is not None and d.showing(w) and
             any(d.text_of(c) == wanted for c in d.descendants(w))), None))
        desk.click(d.button(notice, "OK"))
        d.wait_for("the notice to close", lambda: not any(
            w is not None and d.showing(w) and any(d.text_of(c) == wanted for c in d.descendants(w))
            for w in d.windows(app)))
        check(proc.poll() is None, "the launcher ended")
        print(f"{program} missing: the notice {wanted!r}, the launcher goes on")
    end_launcher(desk, app, win, proc)
    check_only_change(before, snapshot(parent), set())


# Sound file names that point at something other than a cue's plain file. The disk driver records what is
# played, so a device is open and each cue really goes to SDL_mixer.

SPARSE_BYTES = 1900 << 20


def plant(folder, name, what):
    """Puts `what` under the sound file's name in the run folder: "folder", a device to link to, "fifo" (never
    written), "sparse" (a wave header before nearly 2 GB of holes), "midi"/"wave" (the other kind's data), or
    "rate=<Hz>" (the shipped wave of that name with only the sample rate in its format chunk changed)."""
    path = os.path.join(folder, name)
    if os.path.lexists(path):
        os.remove(path)
    if what == "folder":
        os.mkdir(path)
    elif what.startswith("/dev/"):
        os.symlink(what, path)
    elif what == "fifo":
        os.mkfifo(path)
    elif what == "sparse":
        with open(path, "wb") as f:
            f.write(b"RIFF" + struct.pack("<I", SPARSE_BYTES - 8) + b"WAVEfmt " +
                    struct.pack("<IHHIIHH", 16, 1, 1, 44100, 88200, 2, 16) + b"data" +
                    struct.pack("<I", SPARSE_BYTES - 44))
            f.truncate(SPARSE_BYTES)
    elif what in ("midi", "wave"):
        shutil.copy(os.path.join(APP_DIR, "smusic.mid" if what == "midi" else "Chimes.wav"), path)
    elif what.startswith("rate="):
        with open(path, "wb") as f:
            f.write(wave_with_rate(name, int(what[len("rate="):])))
    else:
        raise AssertionError(f"nothing to plant called {what!r}")


def wave_with_rate(name, rate):
    """The shipped wave `name` with its sample-rate field set to `rate` and every other byte as shipped. The
    field is found where a plain wave has it: bytes 24-27 of a format chunk that starts at byte 12."""
    with open(os.path.join(APP_DIR, name), "rb") as f:
        raw = bytearray(f.read())
    check(raw[:4] == b"RIFF" and raw[8:16] == b"WAVEfmt ", f"{name} has no format chunk at byte 12")
    (size,) = struct.unpack_from("<I", raw, 16)
    check(size >= 16, f"{name}'s format chunk holds {size} bytes")
    struct.pack_into("<I", raw, 24, rate)
    return bytes(raw)


def memory_limit(plain_mib):
    """A peak-memory limit in MiB: `plain_mib` for the plain build, more when a sanitizer's options are in the
    environment (its shadow memory, its quarantine of freed blocks, its larger stacks): three times as much under
    AddressSanitizer, which about doubles a drill's peak, eight times under ThreadSanitizer. The sanitizer scripts
    set every sanitizer's options, so the programs' own run time tells which one it is."""
    if not any(os.environ.get(name) for name in d.SANITIZER_VARIABLES):
        return plain_mib
    with open(os.path.join(APP_DIR, ORVALEN.name), "rb") as f:
        thread = b"__tsan_init" in f.read()
    return plain_mib * (8 if thread else 3)


@contextlib.contextmanager
def telling_deaths(proc, program):
    """Steps whose failure may come from the program having died: the failure then says of what signal."""
    try:
        yield
    except d.TestFailure as failure:
        code = proc.poll()
        if code is not None and code < 0:
            raise d.TestFailure(f"{program} died of {signal.Signals(-code).name} ({failure})") from failure
        raise


def peak_mib(pid):
    """The process's peak resident memory so far, in MiB."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise AssertionError(f"no VmHWM for {pid}")


def peak_after_a_while(pid, seconds=3.0):
    """The peak MiB after `seconds` more of the program's life: a sound file is read and decoded on the sound
    thread, which may still be at work on a cue after the window has moved on."""
    deadline = time.monotonic() + seconds
    peak = peak_mib(pid)
    while time.monotonic() < deadline:
        time.sleep(0.1)
        peak = max(peak, peak_mib(pid))
    return peak


def loudest(path, start=0):
    """The loudest 16-bit sample the disk driver wrote from byte `start` on, and how many bytes there are."""
    if not os.path.exists(path):
        return 0, 0
    with open(path, "rb") as f:
        f.seek(start)
        data = f.read()
    samples = memoryview(data[: len(data) // 2 * 2]).cast("h")
    return max((abs(v) for v in samples), default=0), start + len(data)


def recording():
    folder = tempfile.mkdtemp(prefix="drill-heard-")
    MADE.append(folder)
    return os.path.join(folder, "heard.raw")


def planted_place(planted):
    """A run folder with sound files replaced as `planted` says and earlier records beside them; returns it,
    its snapshot and the file the disk driver is to record into."""
    place = Place(APP_DIR)
    for name, what in planted.items():
        plant(place.folder, name, what)
    seed_earlier_records(place.history, "hana")
    return place, snapshot(place.parent), recording()


def drill_with_planted_sounds(desk, planted, right=5, heard=True):
    """A wrong answer, `right` right answers and おわり before the end, with sound files replaced as `planted`
    says: the × comes and the window goes on, the end question comes, the record is written and nothing else
    changes. With `heard`, the good sound files were heard; without, every cue was silence on an open device.
    Returns seconds from the wrong click to the ×, from おわり to the question, and the peak MiB (read at the
    end question and over the first seconds of the results, when every cue has been asked for)."""
    place, before, sound = planted_place(planted)
    run = Exercise(desk, ORVALEN, place, {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": sound})
    peaks = []
    with telling_deaths(run.proc, ORVALEN.name):
        run.begin("12/15", "hana")
        started = time.monotonic()
        run.answer_wrong()
        to_mark = time.monotonic() - started
        check(d.enabled(run.named["Command1"]) and not d.enabled(run.named["Command2"]), "the buttons after ×")
        run.answer_right(right)
        started = time.monotonic()
        run.desk.click(run.named["Command3"])
        question = d.window(run.app, ORVALEN.msgtitle)
        to_question = time.monotonic() - started
        peaks.append(peak_mib(run.proc.pid))
        desk.click(d.button(question, "いいえ"))
        d.wait_for("the question to close", lambda: all(w.name != ORVALEN.msgtitle for w in d.windows(run.app)))
        check(d.text_of(run.counter) == f"［もんだい {right + 1}］", "the exercise went on after いいえ")
        run.finish_keeping_earlier(before, at_results=lambda: peaks.append(peak_after_a_while(run.proc.pid)))
    loud, length = loudest(sound)
    if heard:
        check(loud > 1000, "the good sound files were not heard")
    else:
        check(length > 0, "the audio device was never opened")
        check(loud == 0, f"a planted sound file was heard (loudest sample {loud}; peak {max(peaks):.0f} MiB)")
    return to_mark, to_question, max(peaks)


def launcher_with_planted_sounds(desk, planted):
    """The launcher with sound files replaced as `planted` says opens, stays silent where its music is bad,
    starts a drill, asks its end question and ends at once on はい; nothing in its folder changes. Returns the
    loudest samples of the music and of the end sound, and the launcher's peak MiB."""
    place, before, sound = planted_place(planted)
    proc = desk.start(os.path.join(APP_DIR, "Kerrowin"), place.folder,
                      {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": sound})
    with telling_deaths(proc, "Kerrowin"):
        app = d.application("Kerrowin", proc.pid)
        win = d.window(app, LAUNCHER_CAPTION)
        ids = d.wait_for("the launcher on the screen", lambda: desk.window_ids(proc.pid))
        # A second and a half of what was played since the window came: the music's first notes if any.
        d.wait_for("the device to play", lambda: loudest(sound)[1] >= 3 * 176400 // 2, timeout=30)
        music, heard = loudest(sound)
        drill_pid = start_orvalen_from_menu(desk, app, win, ids[0])
        _, heard = loudest(sound, heard)
        desk.click(d.button(win, "おわり"))
        question = d.window(app, LAUNCHER_END_TITLE)
        d.wait_for("a second of the end sound", lambda: loudest(sound, heard)[1] >= heard + 176400, timeout=30)
        end_sound, _ = loudest(sound, heard)
        peak = peak_mib(proc.pid)
        desk.click(d.button(question, "はい"))
    code = proc.wait(timeout=20)
    check(code == 0, f"the launcher's exit code {code}")
    os.kill(drill_pid, 15)
    check_only_change(before, snapshot(place.parent), set())
    return music, end_sound, peak


def row_sound_not_a_file_drill(desk):
    for chimes2, endpinpon in [("/dev/zero", "/dev/zero"), ("/dev/urandom", "fifo"), ("fifo", "/dev/urandom")]:
        to_mark, to_question, peak = drill_with_planted_sounds(
            desk, {"Chimes2.wav": chimes2, "endpinpon.wav": endpinpon})
        check(peak < 400, f"peak memory {peak:.0f} MiB")
        print(f"Chimes2.wav -> {chimes2}, endpinpon.wav -> {endpinpon}: × after {to_mark:.2f} s, the end question "
              f"after {to_question:.2f} s, the record written, peak {peak:.0f} MiB")


def row_sound_not_a_file_launcher(desk):
    for music_file in ["folder", "/dev/zero", "fifo"]:
        music, end_sound, peak = launcher_with_planted_sounds(desk, {"smusic.mid": music_file})
        check(music == 0, f"music heard from smusic.mid -> {music_file} (loudest sample {music})")
        check(end_sound > 1000, f"the end sound is silent (loudest sample {end_sound})")
        check(peak < 400, f"peak memory {peak:.0f} MiB")
        print(f"smusic.mid -> {music_file}: the launcher opened in silence, started orvalen, played its end "
              f"sound (loudest {end_sound}) and ended on はい; peak {peak:.0f} MiB")


def row_sound_huge_or_odd(desk):
    planted = {"Chimes2.wav": "sparse", "endpinpon.wav": "midi", "pinpon.wav": "sparse"}
    to_mark, to_question, peak = drill_with_planted_sounds(desk, planted)
    check(peak < 400, f"the drill's peak memory {peak:.0f} MiB")
    print(f"drill, Chimes2.wav and pinpon.wav 1.9 GB sparse, endpinpon.wav MIDI data: × after {to_mark:.2f} s, "
          f"the end question after {to_question:.2f} s, the record written, peak {peak:.0f} MiB")
    music, end_sound, peak = launcher_with_planted_sounds(desk, {"smusic.mid": "wave", "endpinpon.wav": "sparse"})
    check(music == 0 and end_sound == 0, f"heard a wave named .mid or a sparse file: {music}, {end_sound}")
    check(peak < 400, f"the launcher's peak memory {peak:.0f} MiB")
    print(f"launcher, smusic.mid a wave, endpinpon.wav 1.9 GB sparse: silent, a drill started, ended on はい; "
          f"peak {peak:.0f} MiB")


DRILL_CUES = ["Chimes.wav", "Chimes2.wav", "pinpon.wav", "endpinpon.wav"]


def row_wave_absurd_rate(desk):
    """The shipped waves with nothing changed but a sample rate no sound has: each cue is silence, nothing more."""
    limit = memory_limit(200)
    for rate in [1, 7]:
        to_mark, to_question, peak = drill_with_planted_sounds(
            desk, {name: f"rate={rate}" for name in DRILL_CUES}, heard=False)
        print(f"drill, the four cues at {rate} Hz: × after {to_mark:.2f} s, the end question after {to_question:.2f} s, "
              f"いいえ and はい, the record written, every cue silent; peak {peak:.0f} MiB (limit {limit} MiB)")
        check(peak < limit, f"the drill's peak memory {peak:.0f} MiB with the cues at {rate} Hz")
    music, end_sound, peak = launcher_with_planted_sounds(desk, {"endpinpon.wav": "rate=1"})
    print(f"launcher, endpinpon.wav at 1 Hz: music heard (loudest {music}), the end sound silent (loudest "
          f"{end_sound}), a drill started, ended on はい; peak {peak:.0f} MiB")
    check(music > 1000, f"the launcher's music is silent (loudest sample {music})")
    check(end_sound == 0, f"endpinpon.wav at 1 Hz was heard (loudest sample {end_sound})")
    check(peak < limit, f"the launcher's peak memory {peak:.0f} MiB")


def row_stale_temporaries(desk):
    """Leftovers of saves cut short: an old one goes at the next save, a fresh one (another drill's) stays, and
    nothing that only looks like one is touched."""
    place = Place(APP_DIR)
    seed_earlier_records(place.history, "hana")
    old, fresh = time.time() - 3600, time.time()

    def put(path, data, when, link_to=None):
        if link_to:
            os.symlink(link_to, path)
        elif data is None:
            os.mkdir(path)
        else:
            with open(path, "wb") as f:
                f.write(data)
        os.utime(path, (when, when), follow_symlinks=False)

    torn = record_bytes([(" 3+ 4", "2.5", 1)], "12/1")[:127]
    outside = os.path.join(place.folder, ".writing-Outs12")
    put(outside, torn, old)
    leftovers = {".writing-Ab12Cd": (torn, old), ".writing-000000": (b"", old)}
    lookalikes = {".writing-Fresh1": (torn, fresh, None), ".writing-old": (b"", old, None),
                  ".writing-Dir123": (None, old, None), ".writing-Lnk123": (None, old, outside),
                  "writing-Ab12Cd": (b"", old, None)}
    for name, (data, when) in leftovers.items():
        put(os.path.join(place.history, name), data, when)
    for name, (data, when, target) in lookalikes.items():
        put(os.path.join(place.history, name), data, when, target)
    before = snapshot(place.parent)
    run = full_run(desk, place, "12/15", "hana", right=1)
    after = snapshot(place.parent)
    name = history_name(ORVALEN, "hana")
    gone = {place.history_path(n) for n in leftovers}
    check_only_change(before, after, {place.history_path(name)} | gone)
    check(not gone & set(after), f"leftovers still there: {sorted(gone & set(after))}")
    check(os.path.islink(os.path.join(place.history, ".writing-Lnk123")), "the link is gone")
    run.check_record(os.path.join(place.history, name))
    print(f"old leftovers {sorted(leftovers)} removed by the save; {sorted(lookalikes)} and the link's target kept")


def magenta_share(desk, window_id):
    """The share of a window's pixels in pure magenta, the colour the test's style sheet would paint."""
    shot = os.path.join(tempfile.mkdtemp(prefix="drill-shot-"), "window.png")
    MADE.append(os.path.dirname(shot))
    desk.screenshot(shot, window_id)
    out = subprocess.run(["convert", shot, "-fill", "black", "+opaque", "#FF00FF", "-fill", "white", "-opaque",
                          "#FF00FF", "-format", "%[fx:mean]", "info:"], capture_output=True, text=True, check=True)
    return float(out.stdout)


def row_command_line(desk):
    """Qt's own options on the command line change nothing: the programs take no command line."""
    place = Place(APP_DIR)
    seed_earlier_records(place.history, "hana")
    sheet = os.path.join(place.parent, "magenta.qss")
    with open(sheet, "w") as f:
        f.write("* { background-color: #ff00ff; color: #ff00ff; border: 40px solid #ff00ff; }\n")
    before = snapshot(place.parent)
    args = ["-qwindowtitle", "X", "-qwindowgeometry", "300x200+10+10", "-reverse", "-stylesheet", sheet,
            "-platform", "offscreen"]
    run = Exercise(desk, ORVALEN, place, None, args)
    run.begin("12/15", "hana")  # the question window is found by its own caption
    ids = d.wait_for("the question window on the screen", lambda: desk.window_ids(run.proc.pid))
    left, top, width, height = ORVALEN.window
    wanted = (left // 15, top // 15, width // 15, height // 15)
    got = desk.client_geometry(ids[0])
    check(got == wanted, f"client area {got}, the layout's {wanted}")
    title = desk.title_bar(ids[0])
    check(title == ORVALEN.caption, f"the title bar reads {title!r}")
    share = magenta_share(desk, ids[0])
    check(share == 0, f"{share:.1%} of the window is the style sheet's magenta")
    run.answer_right(1)
    run.finish_keeping_earlier(before)
    print(f"orvalen {' '.join(args)}: title bar {title!r} and client area {got} as the layout says, "
          "no style sheet, on this display")


# Pictures that are FIFOs: a program reading one as a file would wait for a writer that never comes.

def programs_copy(pictures_as_fifos):
    """orvalen and Kerrowin with their pictures, digit face and sound module in a folder of their own (the launcher
    starts the drills it finds beside it), a FIFO in place of each picture named; returns the folder."""
    parent = tempfile.mkdtemp(prefix="drill-bad-")
    MADE.append(parent)
    folder = os.path.join(parent, "programs")
    os.mkdir(folder)
    for name in ["orvalen", "Kerrowin", "libdrillsound_sdl.so"]:
        shutil.copy2(os.path.join(APP_DIR, name), folder)
    for name in ["pictures", "fonts"]:
        shutil.copytree(os.path.join(APP_DIR, name), os.path.join(folder, name))
    for name in pictures_as_fifos:
        path = os.path.join(folder, "pictures", name)
        os.remove(path)
        os.mkfifo(path)
    return folder


def row_picture_fifo(desk):
    fifos = ["emblem1.png", "drill.png", "launcher.png"]
    programs = programs_copy(fifos)
    programs_before = snapshot(programs)
    check(all(programs_before[os.path.join("pictures", n)] == f"kind {stat.S_IFIFO:o}" for n in fifos), "no FIFOs")
    place = Place(APP_DIR)
    seed_earlier_records(place.history, "hana")
    before = snapshot(place.parent)
    started = time.monotonic()
    run = Exercise(desk, ORVALEN, place, programs=programs)
    d.window(run.app, ORVALEN.caption)
    to_drill = time.monotonic() - started
    run.begin("12/15", "hana")
    run.answer_wrong()
    run.answer_right(2)
    run.finish_keeping_earlier(before)  # the results window shows emblem1 too
    before = snapshot(place.parent)
    started = time.monotonic()
    proc = desk.start(os.path.join(programs, "Kerrowin"), place.folder)
    app = d.application("Kerrowin", proc.pid)
    win = d.window(app, LAUNCHER_CAPTION)
    to_launcher = time.monotonic() - started
    ids = d.wait_for("the launcher on the screen", lambda: desk.window_ids(proc.pid))
    drill_pid = start_orvalen_from_menu(desk, app, win, ids[0])
    check(os.path.realpath(f"/proc/{drill_pid}/exe") == os.path.join(programs, "orvalen"), "another orvalen started")
    end_launcher(desk, app, win, proc)
    os.kill(drill_pid, 15)
    check_only_change(before, snapshot(place.parent), set())
    check_only_change(programs_before, snapshot(programs), set())
    print(f"pictures/{', pictures/'.join(fifos)} FIFOs: orvalen's window after {to_drill:.2f} s, the exercise ran "
          f"to its record; Kerrowin's window after {to_launcher:.2f} s, it started orvalen and ended on はい")


# A wall clock set back or on while a problem is up, and a midnight passed: the problem's time is the time it
# took. libfaketime makes the drill's wall clock read what a file says, read afresh at each call, and leaves the
# steady clock alone.

def faketime_library():
    """libfaketime's preload library: where Debian's multiarch layout puts it, else where its package says."""
    arch = sysconfig.get_config_var("MULTIARCH") or ""
    for path in [f"/usr/lib/{arch}/faketime/libfaketime.so.1", "/usr/lib/faketime/libfaketime.so.1"]:
        if os.path.isfile(path):
            return path
    listed = subprocess.run(["dpkg", "-L", "libfaketime"], capture_output=True, text=True).stdout.split()
    found = [p for p in listed if p.endswith("/libfaketime.so.1") and os.path.isfile(p)]
    check(found, "no libfaketime.so.1: scripts/setup installs the package libfaketime")
    return found[0]


def faked_clock_env(clock_file):
    # The sanitizer build links ASan's run time into each program (clang's default), so it starts before any
    # preloaded library and needs no option of its own for this.
    env = {"LD_PRELOAD": faketime_library(), "FAKETIME_TIMESTAMP_FILE": clock_file, "FAKETIME_NO_CACHE": "1",
           "FAKETIME_DONT_FAKE_MONOTONIC": "1"}
    return env


def set_clock(path, text):
    with open(path + ".new", "w") as f:
        f.write(text + "\n")
    os.replace(path + ".new", path)  # the drill reads the file at every call: never half of it


def faked_now(env):
    """The wall clock a new process started under `env` reads now, in seconds since the epoch."""
    out = subprocess.run([sys.executable, "-c", "import time; print(time.time())"], env=dict(os.environ, **env),
                         capture_output=True, text=True, check=True).stdout
    return float(out)


def record_times(path):
    """The seconds written for each problem of a record; None where it was not answered right."""
    with open(path, "rb") as f:
        rows = list(csv.reader(f.read().decode("cp932").split("\r\n")[1:-1]))
    return [None if row[1] == "." else float(row[1]) for row in rows]


def clock_run(desk, step=None, midnight=None, wait=2.0):
    """One exercise with the wall clock faked: `step` written while problem 1 is up, or the clock set to
    `midnight` less 3 s just before problem 1 comes (libfaketime starts its clock from an absolute time when the
    file changes to one; set then, the midnight falls within problem 1 however long the program took to start).
    Problem 1 is answered right `wait` seconds on; returns the seconds recorded for it."""
    place = Place(APP_DIR)
    seed_earlier_records(place.history, "hana")
    before = snapshot(place.parent)
    clocks = tempfile.mkdtemp(prefix="drill-clock-")
    MADE.append(clocks)
    clock = os.path.join(clocks, "clock")
    set_clock(clock, "+0")
    env = faked_clock_env(clock)
    run = Exercise(desk, ORVALEN, place, env)
    check(any(env["LD_PRELOAD"] in line for line in open(f"/proc/{run.proc.pid}/maps")), "libfaketime not loaded")
    if midnight:
        start = (midnight - datetime.timedelta(seconds=3)).strftime("@%Y-%m-%d %H:%M:%S")
        run.begin("12/15", "hana", before_first_problem=lambda: set_clock(clock, start))
        faked = datetime.datetime.fromtimestamp(faked_now(env))
        check(midnight - datetime.timedelta(seconds=3) <= faked < midnight, f"the faked clock reads {faked}")
    else:
        run.begin("12/15", "hana")
        set_clock(clock, step)
        off = faked_now(env) - time.time()
        check(abs(off - float(step)) < 30, f"the faked clock is {off:.0f} s off, not {step}")
    time.sleep(wait)
    run.answer_right(1)
    run.finish_keeping_earlier(before)
    return record_times(os.path.join(place.history, history_name(ORVALEN, "hana")))[0]


def row_clock_step(desk):
    for step in ["-60", "-3600", "+7200"]:
        seconds = clock_run(desk, step=step)
        print(f"wall clock stepped {step} s while problem 1 was up, answered about 2 s on: recorded {seconds} s")
        check(seconds is not None and 1.0 <= seconds <= 15, f"problem 1 recorded as {seconds} s after a {step} s step")
    midnight = datetime.datetime(2026, 12, 17)  # local time, as the drill reads its clock
    seconds = clock_run(desk, midnight=midnight, wait=5.0)
    print(f"problem 1 shown at {midnight - datetime.timedelta(seconds=3)} (local), answered about 5 s on, past "
          f"midnight: recorded {seconds} s")
    check(seconds is not None and 3.0 <= seconds <= 20, f"problem 1 recorded as {seconds} s across midnight")


# An earlier record whose mode grants no write permission: root could write it, the drill leaves it.

def row_record_read_only(desk):
    name = history_name(ORVALEN, "hana")
    for mode, kept in [(0o444, True), (0o640, False)]:
        place = Place(APP_DIR)
        seed_earlier_records(place.history, "hana")
        own = os.path.join(place.history, name)
        with open(own, "wb") as f:
            f.write(record_bytes([(" 5- 2", "3.", 0)], "12/1"))
        os.chmod(own, mode)
        before = snapshot(place.parent)
        path = os.path.join(place.folder, "rirekidata", name)
        run = full_run(desk, place, "12/15", "hana", right=1, notice=path if kept else None)
        after = snapshot(place.parent)
        left = stat.S_IMODE(os.stat(own).st_mode)
        check(left == mode, f"the record's mode is {left:04o}, was {mode:04o}")
        if kept:
            check_only_change(before, after, set())
            print(f"record of mode {mode:04o} (as uid {os.geteuid()}): the notice named {path}, the results came, "
                  f"the record byte-identical and still {left:04o}")
        else:
            check_only_change(before, after, {place.history_path(name)})
            check(after[place.history_path(name)] != before[place.history_path(name)], "the record was not replaced")
            run.check_record(own)
            print(f"record of mode {mode:04o}: replaced by the new one, still {left:04o}")


# A pupil's ID so long that the file name cannot be made: the notice names the whole path yet fits the screen.

def within(box, screen):
    x, y, width, height = box
    return width > 0 and height > 0 and x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1]


def colours_in(desk, box):
    """How many colours the screen shows in a box: a window that drew nothing shows one."""
    x, y, width, height = box
    shot = os.path.join(tempfile.mkdtemp(prefix="drill-shot-"), "screen.png")
    MADE.append(os.path.dirname(shot))
    desk.screenshot(shot)
    out = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-format", "%k", "info:"],
                         capture_output=True, text=True, check=True)
    return int(out.stdout)


def row_notice_long_id(desk):
    for length in [20_000, 1_000_000]:
        pupil_id = ("hana" + "abc123xyz" * (length // 9))[:length]
        place = Place(APP_DIR)
        seed_earlier_records(place.history, "hana")
        before = snapshot(place.parent)
        path = os.path.join(place.folder, "rirekidata", history_name(ORVALEN, pupil_id))
        run = Exercise(desk, ORVALEN, place)
        started = time.monotonic()
        run.begin("12/15", pupil_id)
        to_problem = time.monotonic() - started
        run.answer_right(1)
        seen = {}

        def look(win):
            seen["notice"] = time.monotonic()
            box, ok = d.extents(win), d.extents(d.button(win, "OK"))
            colours = colours_in(desk, box) if within(box, desk.size) else None
            print(f"ID of {length} characters (pasted): problem 1 after {to_problem:.1f} s, the notice after "
                  f"{seen['notice'] - started:.1f} s at {box[0]},{box[1]} size {box[2]}x{box[3]}, OK at {ok}, "
                  f"{colours} colours shown")
            check(within(box, desk.size), f"the notice {box} is not within the screen {desk.size}")
            check(within(ok, desk.size), f"the notice's OK {ok} is not within the screen")
            check(colours > 2, f"the notice shows {colours} colours: it drew nothing")

        started = time.monotonic()
        run.end(notice_names=path, at_notice=look)
        print(f"  the results {time.monotonic() - seen['notice']:.1f} s after the notice came")
        check(run.notice.split("\n")[-1] == path, "the notice's text does not end with the whole path")
        run.close()
        check_only_change(before, snapshot(place.parent), set())


# The run folder deleted and made again while an exercise is on: the drill's current folder is the one it was
# started in, which has no name any more.

def row_run_folder_remade(desk):
    name = history_name(ORVALEN, "hana")
    place = Place(APP_DIR)
    run = Exercise(desk, ORVALEN, place)
    run.begin("12/15", "hana")
    run.answer_right(2)
    shutil.rmtree(place.folder)
    os.mkdir(place.folder)
    os.mkdir(place.history)
    seed_earlier_records(place.history, "hana")
    with open(os.path.join(place.history, name), "wb") as f:
        f.write(record_bytes([(" 5- 2", "3.", 0)], "12/1"))
    before = snapshot(place.parent)
    run.answer_wrong()
    run.answer_right(1)
    tried = os.path.join("rirekidata", name)
    run.end(notice_names=tried)
    run.close()
    check(run.notice.split("\n")[-1] == tried, f"the notice names {run.notice.split(chr(10))[-1]!r}")
    check_only_change(before, snapshot(place.parent), set())
    print(f"run folder deleted and made again: the notice named {tried} as tried, the results came, the new "
          "folder's records byte-identical")


# A digit face that Qt opens but that would hide the digits, beside a copy of the program.

MAKE_BROKEN_FACES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "fonts",
                                 "make_broken_faces.py")
DIGIT_FACE = os.path.join("fonts", "miltoa-digits.ttf")


def broken_faces():
    """The folder of copies of the run folder's digit face broken one way each, made as the build makes them."""
    folder = tempfile.mkdtemp(prefix="drill-faces-")
    MADE.append(folder)
    subprocess.run([sys.executable, MAKE_BROKEN_FACES, os.path.join(APP_DIR, DIGIT_FACE), folder], check=True)
    return folder


def programs_with_face(place, face):
    """orvalen with its pictures and fonts copied beside the run folder, `face` as its digit face."""
    programs = os.path.join(place.parent, "programs")
    os.mkdir(programs)
    shutil.copy2(os.path.join(APP_DIR, "orvalen"), programs)
    for folder in ("pictures", "fonts"):
        shutil.copytree(os.path.join(APP_DIR, folder), os.path.join(programs, folder))
    shutil.copy(face, os.path.join(programs, DIGIT_FACE))
    return programs


def dark_share(desk, acc, inset=4):
    """The share of dark pixels on the screen inside a control, its border left out."""
    x, y, width, height = d.extents(acc)
    folder = tempfile.mkdtemp(prefix="drill-shot-")
    MADE.append(folder)
    shot = os.path.join(folder, "screen.png")
    desk.screenshot(shot)
    out = subprocess.run(["convert", shot, "-crop", f"{width - 2 * inset}x{height - 2 * inset}+{x + inset}+{y + inset}",
                          "+repage", "-colorspace", "Gray", "-threshold", "50%", "-negate", "-format", "%[fx:mean]",
                          "info:"], capture_output=True, text=True, check=True)
    return float(out.stdout)


# A digit of the problem box's 72 points darkens some 5 to 15% of it; a face drawn many times too large
# would blacken it, one that draws nothing leaves it blank.
INK_SHARE = (0.01, 0.5)


def row_digit_face_broken(desk):
    """A cut-short digit face, one of unitsPerEm 16 and one whose digits advance nothing: each hid the digits
    while Qt took it; left out, IPAPGothic draws them and the exercise runs to its record."""
    faces = broken_faces()
    for variant in ["truncated.ttf", "units_per_em_16.ttf", "zero_advances.ttf"]:
        place = Place(APP_DIR)
        programs = programs_with_face(place, os.path.join(faces, variant))
        seed_earlier_records(place.history, "hana")
        before = snapshot(place.parent)
        run = Exercise(desk, ORVALEN, place, programs=programs)
        run.begin("12/15", "hana")
        first = run.problem()[0]
        shares = []

        def inked():
            shares.append(dark_share(desk, run.named["Label(0)"]))
            return INK_SHARE[0] <= shares[-1] <= INK_SHARE[1]

        try:
            d.wait_for(f"the digits {first!r} drawn in the problem box", inked, timeout=10, interval=0.2)
        except d.TestFailure as failure:
            raise d.TestFailure(f"{variant}: {failure}; dark share {shares[-1]:.1%}" if shares else str(failure))
        run.answer_right(1)
        run.finish_keeping_earlier(before)
        print(f"fonts/miltoa-digits.ttf {variant}: the problem's {first!r} visible ({shares[-1]:.1%} of its box dark), "
              "a right answer marked, the record written, earlier records and the program folder unchanged")


ROWS = {
    "id_separators": row_id_separators,
    "id_control": row_id_control,
    "line_breaks": row_line_breaks,
    "id_emoji": row_id_emoji,
    "id_too_long": row_id_too_long,
    "dates": row_dates,
    "huge_answer": row_huge_answer,
    "sounds_missing": row_sounds_missing,
    "no_audio_device": row_no_audio_device,
    "history_missing": row_history_missing,
    "history_read_only": row_history_read_only,
    "history_full": row_history_full,
    "stale_temporaries": row_stale_temporaries,
    "launcher_alone": row_launcher_alone,
    "command_line": row_command_line,
    "sound_not_a_file_drill": row_sound_not_a_file_drill,
    "sound_not_a_file_launcher": row_sound_not_a_file_launcher,
    "sound_huge_or_odd": row_sound_huge_or_odd,
    "digit_face_broken": row_digit_face_broken,
    "wave_absurd_rate": row_wave_absurd_rate,
    "picture_fifo": row_picture_fifo,
    "clock_step": row_clock_step,
    "record_read_only": row_record_read_only,
    "notice_long_id": row_notice_long_id,
    "run_folder_remade": row_run_folder_remade,
}


def main():
    global APP_DIR
    parser = argparse.ArgumentParser()
    parser.add_argument("--app-dir", required=True)
    parser.add_argument("--row", required=True, choices=sorted(ROWS))
    args = parser.parse_args()
    APP_DIR = os.path.abspath(args.app_dir)
    started = time.monotonic()
    try:
        with d.Desktop() as desk:
            ROWS[args.row](desk)
    except Skipped as why:
        print(f"skipped: {why}")
        sys.exit(SKIP)
    for folder in MADE:  # kept after a failure, to be looked at
        shutil.rmtree(folder, ignore_errors=True)
    print(f"{args.row}: took {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
