#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that each manual page lists what the program's --help lists: every command of creaseby-cli, every
option of creaseby-cli and of creaseby. Both lists are read afresh from their sources, so a command added to
one and not to the other fails here.

The options `creaseby-cli cricsheet --help` explains are those the page's CRICSHEET OPTIONS section explains.

Usage: man_pages_test.py CREASEBY_CLI CREASEBY_CLI_MAN [CREASEBY CREASEBY_MAN]"""
import re
import subprocess
import sys


def help_text(program, *words):
    return subprocess.run([program, *words, "--help"], check=True, capture_output=True, text=True).stdout


def help_commands(text):
    """The first word of each command line of --help: two spaces in, after the "Commands" heading."""
    lines = text.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("Commands"))
    names = set()
    for line in lines[start + 1:]:
        if not line.strip():
            break
        match = re.match(r"^  ([a-z][a-z-]*)", line)
        if match:
            names.add(match.group(1))
    return names


def help_options(text):
    """Every option named at the start of an option line of --help."""
    names = set()
    for line in text.splitlines():
        match = re.match(r"^  (-[-a-z, =]*?)(?:  | [A-Za-z]|$)", line)
        if match:
            names.update(re.findall(r"--?[a-z][a-z-]*", match.group(1)))
    return names


def help_word_options(text):
    """The key of each KEY=VALUE option row under "Options:" of a subcommand's --help, and its -h/--help."""
    names = set()
    lines = text.splitlines()
    for line in lines[lines.index("Options:") + 1:]:
        match = re.match(r"^  ([a-z][a-z-]*)=", line)
        if match:
            names.add(match.group(1) + "=")
        names.update(help_options(line))
    return names


def man_word_options(page, section):
    names = set()
    for tag in man_tags(page, section):
        match = re.match(r"^([a-z][a-z-]*)=", tag)
        if match:
            names.add(match.group(1) + "=")
        names.update(re.findall(r"--?[a-z][a-z-]*", tag) if tag.startswith("-") else [])
    return names


def roff_plain(line):
    """A roff request line as the words it prints: no macro name, font changes, quotes or escapes."""
    line = re.sub(r"^\.[A-Z]+\s*", "", line)
    line = re.sub(r"\\f[A-Z]", "", line)
    return line.replace("\\-", "-").replace('"', "").replace("\\", "")


def man_tags(page, section):
    """The tag line of each tagged paragraph (.TP) of a section of a manual page source."""
    lines = open(page, encoding="utf-8").read().splitlines()
    in_section = False
    tags = []
    for i, line in enumerate(lines):
        if line.startswith(".SH"):
            in_section = line.split(None, 1)[1].strip('"') == section
        elif in_section and line.startswith(".TP") and i + 1 < len(lines):
            tags.append(roff_plain(lines[i + 1]))
    return tags


def man_commands(page):
    """The first word of each command a tag of the COMMANDS section names (tags such as "open PATH, save
    PATH" name several)."""
    names = set()
    for tag in man_tags(page, "COMMANDS"):
        for part in tag.split(","):
            words = part.split()
            if words:
                names.add(words[0])
    return names


def man_options(page):
    names = set()
    for tag in man_tags(page, "OPTIONS"):
        names.update(word for word in re.findall(r"--?[a-z][a-z-]*", tag))
    return names


def compare(what, from_help, from_man, failures):
    if not from_help:
        failures.append(f"{what}: --help lists none")
    for name in sorted(from_help - from_man):
        failures.append(f"{what}: --help lists {name}, the manual page does not")
    for name in sorted(from_man - from_help):
        failures.append(f"{what}: the manual page lists {name}, --help does not")


def main():
    args = sys.argv[1:]
    if len(args) not in (2, 4):
        sys.exit(__doc__)
    failures = []
    cli_help = help_text(args[0])
    compare("creaseby-cli commands", help_commands(cli_help), man_commands(args[1]), failures)
    compare("creaseby-cli options", help_options(cli_help), man_options(args[1]), failures)
    compare("creaseby-cli cricsheet options", help_word_options(help_text(args[0], "cricsheet")),
            man_word_options(args[1], "CRICSHEET OPTIONS"), failures)
    if len(args) == 4:
        compare("creaseby options", help_options(help_text(args[2])), man_options(args[3]), failures)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"the manual pages list the {len(help_commands(cli_help))} commands and the options --help lists")


if __name__ == "__main__":
    main()
