"""The desktop tests know every drill program the build makes, and none that it does not."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from drill_programs import DRILLS  # noqa: E402


def main(programs):
    if not programs:
        print("drill_programs_test: no programs given", file=sys.stderr)
        return 1
    made, known = set(programs), set(DRILLS)
    failed = 0
    for name in sorted(made - known):
        print(f"drill_programs.py has no entry for the program {name}", file=sys.stderr)
        failed += 1
    for name in sorted(known - made):
        print(f"drill_programs.py describes {name}, which the build does not make", file=sys.stderr)
        failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
