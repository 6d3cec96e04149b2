#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs long random command sessions through two builds of creaseby-cli and compares what they do.

Each session is a random script of commands (imports of the bundled data, matches, rematches, fixtures,
pages, Copy, exports, charts, saves and opens, forecasts, preferences, answers to the questions) run with
one --seed by both programs, each in a fresh copy of the same folder. Standard output, standard error, the
exit status and every file left in the folder (records books, saved states, exports, shards) must be the
same byte for byte. A restructuring that must change nothing is checked this way against the build before it.

Usage: compare_builds.py OLD_CLI NEW_CLI [--seeds FIRST:LAST] [--length N] [--data DIR] [--keep DIR]"""
import argparse
import filecmp
import os
import random
import shutil
import subprocess
import sys
import tempfile

DATA_FILES = ["one_day.txt", "first_class.txt", "test.txt", "capacity.txt"]
PAGES = ["leading", "team-averages", "current-averages", "records", "team-records", "results", "next",
         "previous", "next-opposition", "previous-opposition", "worm", "manhattan"]
VIEWING = ["continue", "reveal", "innings 1", "innings 2", "innings 3", "innings 4", "show", "copy",
           "commentary", "commentary innings=2"]


def eleven_option(rng, side):
    kind = rng.choice(["computer", "computer", "first", "manual"])
    if kind == "manual":
        return f"{side}=manual:" + ",".join(str(p) for p in rng.sample(range(14), 11))
    return f"{side}={kind}"


def match_options(rng):
    words = []
    if rng.random() < 0.4:
        words.append(f"overs={rng.choice([5, 10, 20, 35, 50, 60, 70])}")
    if rng.random() < 0.6:
        words.append(eleven_option(rng, "home"))
    if rng.random() < 0.6:
        words.append(eleven_option(rng, "away"))
    return words


def command(rng, n):
    """One random line; n numbers the files it writes."""
    r = rng.random()
    if r < 0.06:
        return "import data/" + rng.choice(DATA_FILES + ["missing.txt"])
    if r < 0.20:
        home, away = rng.randrange(8), rng.randrange(8)
        return " ".join(["play", str(home), str(away)] + match_options(rng))
    if r < 0.27:
        return "rematch"
    if r < 0.33:
        return " ".join(["fixture"] + match_options(rng))
    if r < 0.36:
        answers = rng.choice(["yes", "no", "cancel", "ok", "yes yes", "no yes", "yes no ok", "cancel yes"])
        return "answer " + answers
    if r < 0.52:
        return rng.choice(VIEWING)
    if r < 0.66:
        return rng.choice(PAGES)
    if r < 0.70:
        return f"export page out{n}." + rng.choice(["csv", "html"])
    if r < 0.72:
        return f"export match match{n}.html"
    if r < 0.73:
        return f"export commentary commentary{n}.html"
    if r < 0.74:
        return f"export {rng.choice(['worm', 'manhattan'])} chart{n}.{rng.choice(['html', 'svg'])}"
    if r < 0.76:
        return f"chart {rng.choice(['worm', 'manhattan'])} chart{n}.svg"
    if r < 0.79:
        return f"save state{rng.randrange(3)}.ckt"
    if r < 0.82:
        return f"open state{rng.randrange(4)}.ckt"
    if r < 0.83:
        return "new\nimport data/" + rng.choice(DATA_FILES)
    if r < 0.87:
        words = ["preferences"]
        if rng.random() < 0.6:
            words += [f"venue={rng.randrange(6)}", f"pace={rng.randrange(11)}",
                      f"movement={rng.randrange(11)}", f"turn={rng.randrange(11)}"]
        if rng.random() < 0.3:
            words.append(f"series={rng.randrange(1, 8)}")
        if rng.random() < 0.3:
            words.append(f"home-and-away={rng.randrange(2)}")
        if rng.random() < 0.2:
            words.append(f"correction={rng.randrange(2)}")
        return " ".join(words)
    if r < 0.92:
        runs = rng.choice([20, 50, 100])
        threads = rng.choice([1, 2, 3])
        words = ["forecast", f"runs={runs}", f"threads={threads}", f"seed={rng.randrange(1000)}"]
        if rng.random() < 0.3:
            words.append("format=json")
        return " ".join(words)
    if r < 0.94:
        seed = rng.randrange(1000)
        # A forecast needs a series or championship under way, or two teams last chosen.
        return "\n".join(["play 0 1"] + [f"forecast runs=40 threads=2 seed={seed} shard={k}/2 out=shard{n}_{k}.json"
                          for k in (0, 1)] + [f"forecast-merge shard{n}_0.json shard{n}_1.json"])
    return rng.choice(VIEWING + PAGES)


def script(seed, length):
    rng = random.Random(seed)
    lines = ["import data/" + rng.choice(DATA_FILES)]
    lines += [command(rng, n) for n in range(length)]
    return "\n".join(lines) + "\n"


def run(cli, folder, seed, text):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": folder, "LANG": "C.UTF-8",
           "XDG_STATE_HOME": os.path.join(folder, "state"), "XDG_DATA_HOME": os.path.join(folder, "share")}
    p = subprocess.run([cli, "--seed", str(seed), "-"], cwd=folder, input=text.encode(), env=env,
                       capture_output=True, timeout=600)
    return p.returncode, p.stdout, p.stderr


def differences(a, b):
    """Paths of files that differ, or are in one folder only."""
    out = []
    for root, dirs, files in os.walk(a):
        rel = os.path.relpath(root, a)
        for name in files:
            pa, pb = os.path.join(root, name), os.path.join(b, rel, name)
            if not os.path.exists(pb) or not filecmp.cmp(pa, pb, shallow=False):
                out.append(os.path.join(rel, name))
    for root, dirs, files in os.walk(b):
        rel = os.path.relpath(root, b)
        for name in files:
            if not os.path.exists(os.path.join(a, rel, name)):
                out.append(os.path.join(rel, name) + " (new build only)")
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--seeds", default="1:50")
    parser.add_argument("--length", type=int, default=300)
    parser.add_argument("--data", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    parser.add_argument("--keep", help="where to keep the folders of a session that differs")
    args = parser.parse_args()
    first, last = (int(x) for x in args.seeds.split(":"))
    args.old, args.new = os.path.abspath(args.old), os.path.abspath(args.new)

    failures = 0
    total_lines = total_bytes = 0
    for seed in range(first, last + 1):
        text = script(seed, args.length)
        results = []
        with tempfile.TemporaryDirectory() as scratch:
            # Both run in the same folder, one after the other, so that paths in messages are the same.
            folder = os.path.join(scratch, "run")
            for which, cli in (("old", args.old), ("new", args.new)):
                shutil.copytree(args.data, os.path.join(folder, "data"))
                results.append(run(cli, folder, seed, text))
                os.rename(folder, os.path.join(scratch, which))
            problems = []
            names = ("status", "standard output", "standard error")
            for name, x, y in zip(names, results[0], results[1]):
                if x != y:
                    problems.append(name)
            problems += differences(os.path.join(scratch, "old"), os.path.join(scratch, "new"))
            total_lines += text.count("\n")
            total_bytes += len(results[1][1]) + len(results[1][2])
            if problems:
                failures += 1
                print(f"seed {seed}: differs in {', '.join(problems)}")
                if args.keep:
                    target = os.path.join(args.keep, f"seed{seed}")
                    shutil.rmtree(target, ignore_errors=True)
                    shutil.copytree(scratch, target)
                    with open(os.path.join(target, "script"), "w") as f:
                        f.write(text)
            else:
                print(f"seed {seed}: same (status {results[0][0]}, {len(results[0][1])} bytes out, "
                      f"{len(results[0][2])} bytes err)")
    print(f"{last - first + 1 - failures} of {last - first + 1} sessions the same; {total_lines} lines, "
          f"{total_bytes} bytes of output compared")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
