#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the folders use one another only downward, as the layers in DESIGN.md are drawn.

Two checks, both against the table LAYERS below:
- every #include "folder/..." in a folder names that folder or one below it;
- every symbol a core library leaves undefined, and that another core library defines, is defined by a
  library below it (read with nm from the libraries' object files).

Usage: layers_test.py --source DIR [--nm NM] NAME=LIBRARY...
NAME is a folder of LAYERS; LIBRARY a static library, or a folder searched for object files (*.o), which
lets the check run over a build made before the folders were libraries of their own."""
import argparse
import os
import re
import subprocess
import sys

# Each core folder and the folders it uses directly; a folder may use all that those use in turn.
LAYERS = {
    "platform": [],
    "tables": [],
    "document": ["tables", "platform"],
    "engine": ["document"],
    "stats": ["document"],
    "season": ["engine", "stats"],
    "forecast": ["season"],
    "view": ["forecast"],
    # Above the core: the JSON and zip readers, then the tools and the shells. Only their includes are read.
    "shards": ["forecast"],
    "cricsheet": ["season"],
    "bench": ["cricsheet", "forecast"],
    "cli": ["bench", "shards", "view"],
    "app": ["cli"],
    "fuzz": ["cli"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/[^"]*"', re.MULTILINE)
# nm -A: "library.a:object.o: 0000000000000000 T symbol", or " U symbol" without a value.
NM_LINE = re.compile(r"^(?:(?P<file>.*?):\s*)?(?:[0-9a-fA-F]+)?\s+(?P<kind>[A-Za-z])\s+(?P<symbol>\S+)$")


def below(folder):
    """The folders that folder may use: those it names and all that they may use."""
    seen = set()
    todo = list(LAYERS[folder])
    while todo:
        f = todo.pop()
        if f not in seen:
            seen.add(f)
            todo.extend(LAYERS[f])
    return seen


def upward_includes(source):
    faults = []
    for folder in LAYERS:
        allowed = below(folder) | {folder}
        for root, _, files in os.walk(os.path.join(source, folder)):
            # A folder's own tests may also use the helpers all the tests share.
            allowed_here = allowed | {"tests"} if "tests" in os.path.relpath(root, source).split(os.sep) else allowed
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                for target in INCLUDE.findall(text):
                    if target not in allowed_here:
                        faults.append(f"{os.path.relpath(path, source)} includes {target}/")
    return faults


def objects(library):
    if os.path.isdir(library):
        return sorted(os.path.join(root, name) for root, _, files in os.walk(library)
                      for name in files if name.endswith(".o"))
    return [library]


def symbols(nm, library):
    """(defined, undefined): the strong definitions, and each undefined symbol with the objects using it."""
    defined, undefined = set(), {}
    for path in objects(library):
        out = subprocess.run([nm, "-A", path], check=True, capture_output=True, text=True).stdout
        for line in out.splitlines():
            m = NM_LINE.match(line)
            if not m:
                continue
            kind, symbol = m.group("kind"), m.group("symbol")
            obj = os.path.basename((m.group("file") or path).split(":")[-1])
            if kind == "U":
                undefined.setdefault(symbol, set()).add(obj)
            elif kind in "TDBRG":  # weak and common symbols (inline functions, templates) belong to no one
                defined.add(symbol)
    return defined, undefined


def demangle(symbol):
    try:
        return subprocess.run(["c++filt", symbol], check=True, capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return symbol


def upward_symbols(nm, libraries):
    table = {name: symbols(nm, path) for name, path in libraries.items()}
    faults = []
    for user, (_, undefined) in table.items():
        allowed = below(user)
        for symbol, users in sorted(undefined.items()):
            owners = [name for name, (defined, _) in table.items() if name != user and symbol in defined]
            for owner in owners:
                if owner not in allowed:
                    faults.append(f"{user} ({', '.join(sorted(users))}) uses {owner}'s {demangle(symbol)}")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--nm", default="nm")
    parser.add_argument("libraries", nargs="*", metavar="NAME=LIBRARY")
    args = parser.parse_args()

    libraries = {}
    for item in args.libraries:
        name, _, path = item.partition("=")
        if name not in LAYERS or not path:
            parser.error(f"{item}: want NAME=LIBRARY with NAME one of {', '.join(LAYERS)}")
        libraries[name] = path

    faults = upward_includes(args.source)
    faults += upward_symbols(args.nm, libraries)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} uses run upward or sideways")
        return 1
    print(f"every include of the {len(LAYERS)} folders and every symbol of the {len(libraries)} "
          f"libraries given runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
