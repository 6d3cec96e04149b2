#!/usr/bin/env python3
"""Runs creaseby-cli check and tools/check_player_data.py over every sample file and import fixture and
shows that check finds at least what the Python tool finds: for each of its findings, check reports a
problem on the same line (or the next, since the Python tool places a value that starts with a line break on
the line of that break, check on the line of its first character), and every file the tool says the import
refuses, check refuses too.

    python3 tools/tests/compare_check_with_python.py CREASEBY-CLI
"""
import glob
import os
import re
import subprocess
import sys

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(SOURCE, "tools", "check_player_data.py")


def main(cli):
    files = sorted(glob.glob(os.path.join(SOURCE, "data", "*.txt")) +
                   glob.glob(os.path.join(SOURCE, "tests", "data", "**", "*.txt"), recursive=True))
    missed = 0
    for path in files:
        tool = subprocess.run([sys.executable, TOOL, path], capture_output=True, text=True)
        check = subprocess.run([cli, "check", path], capture_output=True, text=True)
        lines = {int(m.group(1)) for m in re.finditer(r"^.*?:(\d+):\d+: (?:error|warning): ", check.stdout, re.M)}
        for m in re.finditer(r"^.*?:(\d+): (error|warning): (.*)$", tool.stdout, re.M):
            line = int(m.group(1))
            if line not in lines and line + 1 not in lines:
                print(f"{path}:{line}: check finds nothing for: {m.group(3)}")
                missed += 1
        refused = "Import stops here" in tool.stdout or "not recognised" in tool.stdout
        if refused and check.returncode != 1:
            print(f"{path}: the tool says the import refuses it, check does not")
            missed += 1
        print(f"{os.path.relpath(path, SOURCE)}: tool {len(tool.stdout.splitlines())} lines, "
              f"check {len(check.stdout.splitlines())} lines, status {check.returncode}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
