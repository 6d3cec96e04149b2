#!/usr/bin/env python3
"""Runs tools/check_player_data.py as a user would, over the bundled data, the import test fixtures and files
made to hit each of its warnings, and over files broken in every way we could think of: it must answer each
with its findings, never with a traceback.

    python3 tools/tests/check_player_data_test.py
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
CHECKER = os.path.join(SOURCE, "tools", "check_player_data.py")

# Every line the checker prints is a finding or an all-clear.
FINDING = re.compile(r"^.+:\d+: (error|warning): .+$|^.+: ok$")

# One player's ten figures that raise nothing: an opening batsman who does not bowl.
PLAIN = "20,1,40,0,0,0,0,5,1,5,"


def squad(first_eleven_positions, keeper_slot=10):
    """Eleven first-eleven players with the given batting positions (written negative), the keeper at
    keeper_slot, five bowlers with 20 overs a match, and four reserves: a squad the selections accept."""
    rows = []
    for i, pos in enumerate(first_eleven_positions):
        if i == keeper_slot:
            rows.append(f"Keeper {i},20,-{pos},25,0,0,0,0,-1,0,5,")
        elif i >= 6:
            rows.append(f"Bowler {i},20,-{pos},10,0,400,60,3,{i - 5},1,5,")
        else:
            rows.append(f"Batsman {i},20,-{pos},40,0,0,0,0,{i + 6},1,5,")
    for i in range(4):
        rows.append(f"Reserve {i},20,{i + 1},30,0,400,60,3,{i + 20},1,5,")
    return rows


def team(name, rows):
    return f"{name},{len(rows)},\n" + "\n".join(rows) + "\n"


class Run:
    def __init__(self, *args):
        done = subprocess.run([sys.executable, CHECKER, *args], capture_output=True, text=True)
        self.status = done.returncode
        self.out = done.stdout
        self.err = done.stderr
        self.lines = done.stdout.splitlines()


class CheckerTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text, mode="w"):
        path = os.path.join(self.dir.name, name)
        with open(path, mode) as f:
            f.write(text)
        return path

    def assertAnswers(self, run, what):
        """Findings only: no traceback, a status of 0 or 1, and every line a finding."""
        self.assertNotIn("Traceback", run.err, what)
        self.assertEqual(run.err, "", what)
        self.assertIn(run.status, (0, 1), what)
        self.assertTrue(run.lines, what)
        for line in run.lines:
            self.assertRegex(line, FINDING, what)

    def test_bundled_data_and_import_fixtures_are_answered_with_and_without_squads(self):
        files = [os.path.join(SOURCE, "data", n) for n in sorted(os.listdir(os.path.join(SOURCE, "data")))]
        fixtures = os.path.join(SOURCE, "tests", "data", "import")
        files += [os.path.join(fixtures, n) for n in sorted(os.listdir(fixtures))]
        self.assertGreaterEqual(len(files), 10)
        for path in files:
            for args in ([path], ["--squads", path]):
                self.assertAnswers(Run(*args), " ".join(args))
        # The bundled data is what users start from: it passes every check.
        for name in ("capacity.txt", "first_class.txt", "one_day.txt", "test.txt"):
            path = os.path.join(SOURCE, "data", name)
            run = Run("--squads", "--strict", path)
            self.assertEqual((run.status, run.lines), (0, [f"{path}: ok"]))

    def test_each_warning_is_given_with_its_line(self):
        cases = [
            ("count read as less than it says", "$1,1x,\n" + team("North", ["A," + PLAIN]),
             "1: warning: number of teams '1x' is read as 1"),
            ("no teams", "$1,0,\n", "1: warning: the file has no teams"),
            ("fewer teams than announced", "$1,3,\n" + team("North", ["A," + PLAIN]),
             "3: warning: the file ends after 1 of its 3 teams: the others are empty"),
            ("empty team name", "$1,1,\n" + team("", ["A," + PLAIN]),
             "2: warning: team 1 has an empty name"),
            ("tab in a team name", "$1,1,\n" + team("No\trth", ["A," + PLAIN]),
             "2: warning: team 1 ('No\\trth'): the name holds a line break or tab"),
            ("empty player name", "$1,1,\n" + team("North", ["," + PLAIN]),
             "3: warning: team 1 ('North'): player 1 has an empty name"),
            ("tab in a player name", "$1,1,\n" + team("North", ["A\tB," + PLAIN]),
             "3: warning: team 1 ('North'), player 1 ('A\\tB'): the name holds a line break or tab"),
            ("figure read as less than it says", "$1,1,\n" + team("North", ["A,20x,1,40,0,0,0,0,5,1,5,"]),
             "3: warning: team 1 ('North'), player 1 ('A'): matches '20x' is read as 20"),
            ("text after the last player", "$1,1,\n" + team("North", ["A," + PLAIN]) + "leftover,",
             "3: warning: text after the last player is not read: 'leftover,'"),
            ("two players of one name", "$1,1,\n" + team("North", ["A," + PLAIN, "A," + PLAIN]),
             "4: warning: team 'North': two players are called 'A'"),
            ("keeper not marked -1", "$1,1,\n" + team("North", ["A,20,1,40,0,0,0,0,-2,1,5,"]),
             "3: warning: 'A': bowling order -2; a wicket-keeper is marked -1"),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                path = self.write("case.txt", text)
                run = Run(path)
                self.assertAnswers(run, what)
                self.assertIn(f"{path}:{expected}", run.lines)

    def test_a_first_eleven_batting_out_of_order_is_a_warning_with_squads(self):
        # Positions 1 to 10 and 12: the case that once stopped the checker with a traceback.
        positions = list(range(1, 11)) + [12]
        path = self.write("squad.txt", "$2,1,\n" + team("North", squad(positions)))
        run = Run("--squads", path)
        self.assertAnswers(run, "squad")
        self.assertEqual(run.lines, [f"{path}:2: warning: team 'North': the first eleven's batting positions are "
                                     f"{sorted(positions)}, not 1 to 11"])
        self.assertEqual(run.status, 0)
        self.assertEqual(Run("--squads", "--strict", path).status, 1)
        # In order, the same squad passes.
        self.assertEqual(Run("--squads", self.write("in_order.txt", "$2,1,\n" + team("North", squad(range(1, 12)))))
                         .status, 0)

    def test_broken_files_are_answered_not_raised(self):
        huge = "$2,1,\nNorth,2,\nA,1e999,-1e999,1e999,0,1e999,1e999,1e999,-1e999,1,1e999,\n" \
               "B,1e-999,1,40,0,0,0,0,5,1,5,\n"
        cases = {
            "empty": "",
            "no dollar": "just words, and commas,",
            "dollar after character 2001": "x" * 2001 + "$1,0,",
            "ends after the dollar": "$",
            "form of cricket 4": "$4,1,",
            "team count 26": "$1,26,",
            "team count -1": "$1,-1,",
            "player count 26": "$1,1,North,26,",
            "player count -3": "$1,1,North,-3,",
            "player missing": "$1,1,North,2,A," + PLAIN,
            "figures missing": "$1,1,North,1,A,20,1,",
            "no closing comma": "$1,1,North,1,A,20,1,40,0,0,0,0,5,1,5",
            "every value too long": "$" + ",".join(["9" * 40] * 30),
            "overs without matches": "$1,1,North,1,A,0,1,40,0,100,50,3,1,1,5,",
            "figures beyond a double": huge,
            "only line breaks": "\n\n\n$\n\n\n",
        }
        for what, text in cases.items():
            for args in ([], ["--squads"]):
                with self.subTest(what, squads=bool(args)):
                    path = self.write("broken.txt", text)
                    self.assertAnswers(Run(*args, path), what)
        # Bytes that are no text at all, a folder and a missing file.
        binary = self.write("binary.txt", bytes(range(256)) * 8 + b"$\xff\x00,\x80,", mode="wb")
        for path in (binary, self.dir.name, os.path.join(self.dir.name, "missing.txt")):
            for args in ([], ["--squads"]):
                with self.subTest(path, squads=bool(args)):
                    run = Run(*args, path)
                    self.assertAnswers(run, path)
                    self.assertEqual(run.status, 1)
        # Figures beyond a double are read as the largest double, as Import reads them; one too small for a
        # double reads as 0 and is refused like any zero not written 0.
        path = self.write("huge.txt", huge)
        self.assertEqual(Run(path).lines, [
            f"{path}:4: error: team 1 ('North'), player 2 ('B'): matches is written '1e-999': a zero must be "
            "written as the single character 0 (Import stops here and shows \"This file may contain errors, "
            "please check data.\")",
            f"{path}:3: warning: 'A': bowling order -1.79769e+308; a wicket-keeper is marked -1"])

    def test_several_files_are_answered_in_turn(self):
        good = os.path.join(SOURCE, "data", "one_day.txt")
        bad = self.write("bad.txt", "no dollar")
        run = Run(good, bad, good)
        self.assertAnswers(run, "several")
        self.assertEqual(run.lines[0], f"{good}: ok")
        self.assertEqual(run.lines[-1], f"{good}: ok")
        self.assertEqual(run.status, 1)


if __name__ == "__main__":
    unittest.main()
