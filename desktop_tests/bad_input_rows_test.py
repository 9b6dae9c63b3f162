"""The bad-input rows that ctest runs are the rows of the table in bad_input_test.py, and no others: a row
written only into the table would never run, and a row listed only for ctest would fail at its run.

The table is read from the source, so this needs neither a display nor the accessibility bindings."""

import ast
import os
import sys

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bad_input_test.py")


def table_rows(path):
    """The keys of the ROWS dict literal, in order, and the functions named as their values."""
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read(), path)
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(isinstance(t, ast.Name) and t.id == "ROWS" for t in node.targets):
            if not isinstance(node.value, ast.Dict):
                raise SystemExit(f"{path}: ROWS is not a dict literal")
            rows = []
            for key, value in zip(node.value.keys, node.value.values):
                if not (isinstance(key, ast.Constant) and isinstance(key.value, str)):
                    raise SystemExit(f"{path}: a key of ROWS is not a plain string")
                rows.append((key.value, value.id if isinstance(value, ast.Name) else None))
            return rows
    raise SystemExit(f"{path}: no ROWS table")


def main(listed):
    if not listed:
        print("bad_input_rows_test: no rows given", file=sys.stderr)
        return 1
    rows = table_rows(TABLE)
    names = [name for name, _ in rows]
    problems = []
    for name in sorted({n for n in listed if listed.count(n) > 1}):
        problems.append(f"BAD_INPUT_ROWS lists {name} more than once")
    for name in sorted({n for n in names if names.count(n) > 1}):
        problems.append(f"ROWS has {name} more than once")
    for name in sorted(set(names) - set(listed)):
        problems.append(f"ROWS has {name}, which BAD_INPUT_ROWS in desktop_tests/CMakeLists.txt does not list")
    for name in sorted(set(listed) - set(names)):
        problems.append(f"BAD_INPUT_ROWS lists {name}, which ROWS in bad_input_test.py does not have")
    for name, function in rows:
        if function != f"row_{name}":
            problems.append(f"ROWS runs {function} for {name}, not row_{name}")
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print(f"{len(names)} rows, the same in both lists")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
