#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the first fenced code block of a Markdown file that comes after the first line holding TEXT, so that
a test runs the README's own recipe rather than a copy that could drift from it.

Usage: readme_block.py FILE TEXT. Exits 1, naming TEXT, when no such line or no block after it is found."""
import sys


def block_after(lines, marker):
    start = next((i for i, line in enumerate(lines) if marker in line), None)
    if start is None:
        return None
    body = None
    for line in lines[start + 1:]:
        if body is None:
            if line.lstrip().startswith("```"):
                body = []
        elif line.lstrip().startswith("```"):
            return body
        else:
            body.append(line)
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = f.read().splitlines()
    body = block_after(lines, sys.argv[2])
    if body is None:
        sys.exit(f"readme_block.py: no code block after a line holding {sys.argv[2]!r} in {sys.argv[1]}")
    sys.stdout.write("".join(line + "\n" for line in body))


if __name__ == "__main__":
    main()
