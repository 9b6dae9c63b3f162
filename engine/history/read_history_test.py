#!/usr/bin/env python3
"""Reads history files with Python's own cp932 codec and checks their line form.

Usage: read_history_test.py <history_sample_writer program>"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

HEADER = '"問題内容","解答時間","誤答回数","解答日付"'
ROW = re.compile(r'^"(?P<m>[^"]*)","(?P<t>-?(?:[1-9][0-9]*)?\.[1-9]?)",(?P<g>[0-9]+),"(?P<d>.*)"$')


def check(path, rows, date):
    data = path.read_bytes()
    assert not data.startswith(b'\xef\xbb\xbf') and not data.startswith(b'\xff\xfe'), 'byte-order mark'
    assert data.endswith(b'\r\n'), 'last line not ended by CR LF'
    assert len(data.split(b'\r\n')[0]) + 2 == 45, 'header is not 45 bytes'
    text = data.decode('cp932')  # strict: every byte sequence must be valid
    lines = text[:-2].split('\r\n')
    for line in lines:
        assert '\r' not in line and '\n' not in line, 'bare CR or LF in %r' % line
    assert lines[0] == HEADER, 'header %r' % lines[0]
    assert len(lines) - 1 == rows, '%d rows, expected %d' % (len(lines) - 1, rows)
    for number, line in enumerate(lines[1:], start=1):
        match = ROW.match(line)
        assert match, 'row %d malformed: %r' % (number, line)
        assert match['d'] == date, 'row %d date %r' % (number, match['d'])
        if match['m'] == '':
            assert match['t'] == '.', 'unanswered row %d has time %r' % (number, match['t'])


def main():
    writer = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / 'rirekidata').mkdir()
        out = subprocess.run([writer, folder], check=True, capture_output=True).stdout.decode('utf-8')
        manifest = [line.split('\t') for line in out.splitlines()]
        written = sorted(p.name for p in (Path(folder) / 'rirekidata').iterdir())
        assert written == sorted(name for name, _, _ in manifest), 'files %r' % written
        assert len(written) >= 3
        for name, rows, date in manifest:
            check(Path(folder) / 'rirekidata' / name, int(rows), date)
            print('ok', name)


if __name__ == '__main__':
    try:
        main()
    except AssertionError as error:
        print('FAIL:', error)
        sys.exit(1)
