"""One whole exercise of a real drill program on a real display, answered as a pupil would."""

import argparse
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop as d  # noqa: E402
from drill_programs import DRILLS, answers, problem_text  # noqa: E402

DATE_TITLE = "－－　きょうはなんがつなんにちですか。　－－"
ID_TITLE = "－－　あなたのＩＤはなんですか。　－－"
END_QUESTION = "おわります。いいですか？"
RESULTS_CAPTION = "「学習履歴」"
HEADER = '"問題内容","解答時間","誤答回数","解答日付"'
ROW = re.compile(r'^"(.*)","(-?\d*\.\d?)",(\d+),"(.*)"$')


def check(condition, message):
    if not condition:
        raise d.TestFailure(message)


def px(twips):
    return twips // 15


def answer_prompt(desk, app, title, text):
    dialog = d.window(app, title)
    entry = d.wait_for("the prompt's entry", lambda: d.find_role(dialog, "text"))[0]
    d.wait_for("the entry to have the focus", lambda: d.focused(entry))
    desk.type(text)
    d.wait_for("the typed text", lambda: d.text_of(entry) == text)
    desk.click(d.find_role(dialog, "push button", "OK")[0])
    d.wait_for("the prompt to close", lambda: all(w.name != title for w in d.windows(app)))


def type_answer(desk, named, drill, texts, click_first):
    """Types the answer: into the focused box, or after clicking into each box."""
    names = ["Text1"] if drill.boxes == 1 else ["Text1(0)", "Text1(1)"]
    for index, (name, text) in enumerate(zip(names, texts)):
        box = named[name]
        if click_first or index > 0:
            desk.click(box)
        d.wait_for(f"{name} to have the focus", lambda: d.focused(box))
        desk.key("ctrl+a")
        desk.type(text if text else " ")
        if not text:
            desk.key("BackSpace")
        d.wait_for(f"{name} to read {text!r}", lambda: d.text_of(box) == text)


def run(drill, app_dir, shots):
    folder = d.run_folder(app_dir)
    pupil_id, date_text = f"e2e-{drill.name}", "12/15"
    with d.Desktop() as desk:
        proc = desk.start(os.path.join(app_dir, drill.name), folder)
        app = d.application(drill.name, proc.pid)
        answer_prompt(desk, app, DATE_TITLE, date_text)
        answer_prompt(desk, app, ID_TITLE, pupil_id)

        win = d.window(app, drill.caption)
        d.control(win, "Command3")
        named = d.controls(win)
        counter, mark = named["Label(5)"], named["Label(4)"]
        d.wait_for("problem 1's counter", lambda: d.text_of(counter) == "［もんだい 1］")
        ids = d.wait_for("the question window on the screen", lambda: desk.window_ids(proc.pid))
        left, top, width, height = drill.window
        check(desk.client_geometry(ids[0]) == (px(left), px(top), px(width), px(height)),
              f"client area {desk.client_geometry(ids[0])}, layout wants {(px(left), px(top), px(width), px(height))}")

        boxes = [named[f"Label({k})"] for k in range(3)]
        answer_button, next_button, end_button = (named[f"Command{k}"] for k in (1, 2, 3))
        check(not d.enabled(next_button), "つぎへ is enabled before a right answer")
        problems = []
        widest = -1  # digits on screen in the picture taken so far
        for n in range(1, 21):
            first, op, second = (d.wait_for(f"problem {n}'s box", lambda b=b: d.text_of(b)) for b in boxes)
            right = answers(drill, first, op, second)
            if n == 1:
                wrong = [str(int(float(right[0])) + 1)] + right[1:]
                type_answer(desk, named, drill, wrong, click_first=drill.boxes == 2)
                desk.click(answer_button)
                d.wait_for("the wrong mark", lambda: d.text_of(mark) == "×")
                check(d.enabled(answer_button) and not d.enabled(next_button), "buttons after a wrong answer")
                if shots:
                    desk.screenshot(os.path.join(shots, f"{drill.name}-wrong.png"), ids[0])
                type_answer(desk, named, drill, right, click_first=drill.boxes == 2)
                d.wait_for("the mark cleared by typing", lambda: d.text_of(mark) == "")
            else:
                type_answer(desk, named, drill, right, click_first=False)
            desk.click(answer_button)
            if n < 20:
                d.wait_for(f"the right mark on problem {n}", lambda: d.text_of(mark) == "◎")
            else:
                reward = named["Image4"]
                d.wait_for("the reward picture", lambda: d.showing(reward) and not d.showing(mark))
            # The picture of a right answer shows the run's widest problem, so that numbers of
            # two and three digits are seen in their boxes.
            digits = sum(len(text) for text in (first, second, *right))
            if shots and n < 20 and digits > widest:
                widest = digits
                desk.screenshot(os.path.join(shots, f"{drill.name}.png"), ids[0])
            d.wait_for("つぎへ enabled", lambda: d.enabled(next_button) and not d.enabled(answer_button))
            problems.append(problem_text(drill, first, op, second))
            desk.click(next_button)
            if n < 20:
                d.wait_for(f"problem {n + 1}", lambda: d.text_of(counter) == f"［もんだい {n + 1}］")
            else:
                d.wait_for("終", lambda: d.text_of(mark) == "終" and d.text_of(counter) == "")
        check(not d.enabled(answer_button) and not d.enabled(next_button), "big buttons after 終")

        desk.click(end_button)  # after 終: no question
        results = d.window(app, RESULTS_CAPTION)
        d.wait_for("the question window to close", lambda: not any(w.name == drill.caption and d.showing(w) for w in d.windows(app)))
        rids = d.wait_for("the results window on the screen", lambda: desk.window_ids(proc.pid))
        rleft, rtop = drill.results
        check(desk.client_geometry(rids[0]) == (px(rleft), px(rtop), 889, 526),
              f"results client area {desk.client_geometry(rids[0])}")
        d.control(results, "Command1")
        cells = d.controls(results)
        check(d.text_of(cells["labid"]) == pupil_id, "labid")
        check(d.text_of(cells["labdate"]) == date_text, "labdate")
        for k, text in enumerate(problems, start=1):
            shown = d.text_of(cells[f"m({k})"])
            check(shown == text, f"m({k}) reads {shown!r}, not {text!r}")
            time_cell = d.text_of(cells[f"tt({k})"])
            if time_cell:
                check(re.fullmatch(r" (\d+(\.\d)?|\.\d)", time_cell), f"tt({k}) reads {time_cell!r}")
                check(d.text_of(cells[f"gotou({k})"]) == (" 1" if k == 1 else " 0"), f"gotou({k})")
        if shots:
            desk.screenshot(os.path.join(shots, f"{drill.name}-results.png"), rids[0])

        with open(f"/proc/{proc.pid}/status") as status:
            peak = next(line.split()[1] for line in status if line.startswith("VmHWM:"))
        print(f"{drill.name}: peak resident memory during the exercise {int(peak) / 1024:.1f} MiB")
        desk.click(d.control(results, "Command1"))
        question = d.window(app, drill.msgtitle)
        check(any(c.name == END_QUESTION or d.text_of(c) == END_QUESTION for c in d.descendants(question)),
              "the end question's text")
        desk.click(d.button(question, "はい"))
        code = proc.wait(timeout=20)
        check(code == 0, f"exit code {code}")

    path = os.path.join(folder, "rirekidata", f"F{drill.name}{pupil_id}.txt")
    with open(path, "rb") as f:
        raw = f.read()
    check(not raw.startswith(b"\xef\xbb\xbf"), "a byte-order mark")
    check(raw.endswith(b"\r\n") and raw.count(b"\r\n") == 21 and raw.count(b"\n") == 21, "CR LF line ends")
    lines = raw.decode("cp932").split("\r\n")[:-1]
    check(lines[0] == HEADER and len(raw.split(b"\r\n")[0]) + 2 == 45, "the header")
    for k, line in enumerate(lines[1:], start=1):
        m = ROW.match(line)
        check(m, f"row {k}: {line!r}")
        check(m.group(1) == problems[k - 1], f"row {k} problem {m.group(1)!r} != {problems[k - 1]!r}")
        check(m.group(3) == ("1" if k == 1 else "0"), f"row {k} wrong tries")
        check(m.group(4) == date_text, f"row {k} date")
    print(f"{drill.name}: 20 problems answered, results shown, history file checked")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app-dir", required=True)
    parser.add_argument("--program", required=True, choices=sorted(DRILLS))
    parser.add_argument("--shots", default="")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    started = time.monotonic()
    run(DRILLS[args.program], args.app_dir, args.shots)
    print(f"took {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
