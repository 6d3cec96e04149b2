#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the manual pages against what the programs' --help lists, which creaseby-cli prints from its command
table: every command and subcommand of creaseby-cli with every option and word of its arguments, every option
of creaseby-cli and of creaseby; and that the page the build installs is the page it generated.

Usage: man_pages_test.py BUILD_DIR CREASEBY_CLI CREASEBY_CLI_MAN [CREASEBY CREASEBY_MAN]"""
import gzip
import pathlib
import re
import subprocess
import sys

HELP_COLUMN = 31  # where the help of a command starts in --help


def help_text(program):
    return subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout


def help_rows(text, heading):
    """The rows of a section of --help as (word, arguments): a row starts two spaces in; the lines of its
    arguments go on until its help, which stands at HELP_COLUMN."""
    lines = text.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith(heading))
    rows = []
    for line in lines[start + 1:]:
        if not line.strip():
            break
        synopsis = line[:HELP_COLUMN].rstrip() if len(line) > HELP_COLUMN and line[HELP_COLUMN - 2:HELP_COLUMN] == "  " else line
        if re.match(r"^  [a-z]", line):
            word, _, arguments = synopsis.strip().partition(" ")
            rows.append([word, arguments])
        elif synopsis.strip() and rows:
            rows[-1][1] += " " + synopsis.strip()
    return rows


def help_options(text):
    """Every option named at the start of an option line of --help."""
    names = set()
    for line in text.splitlines():
        match = re.match(r"^  (-[-a-z, ]*?)(?:  | [A-Z]|$)", line)
        if match:
            names.update(re.findall(r"--?[a-z][a-z-]*", match.group(1)))
    return names


def tokens(text):
    """The options (with their "=" or dashes) and the lower-case words of a text; placeholders such as FILE are
    not words."""
    found = set(re.findall(r"(?<![A-Za-z0-9-])--?[a-z][a-z-]*", text))
    found.update(re.findall(r"(?<![A-Za-z0-9-])[a-z][a-z0-9-]*=?", text))
    return found


def roff_plain(line):
    """A roff line as the words it prints: no macro name, font changes, quotes or escapes."""
    line = re.sub(r"^\.[A-Z]+\s*", "", line)
    line = re.sub(r"\\f[A-Z]", "", line)
    line = re.sub(r"\\\(..", " ", line)
    return line.replace("\\-", "-").replace('"', "").replace("\\", "")


def man_entries(page_text, section):
    """Each tagged paragraph (.TP) of a section of a manual page as (tag, tag and body), in plain words."""
    lines = page_text.splitlines()
    in_section = False
    entries = []
    for i, line in enumerate(lines):
        if line.startswith(".SH"):
            in_section = line.split(None, 1)[1].strip('"') == section
        elif in_section and line.startswith(".TP") and i + 1 < len(lines):
            entries.append([roff_plain(lines[i + 1]), ""])
        elif in_section and entries and not line.startswith(".TP"):
            entries[-1][1] += roff_plain(line) + "\n"
    return [(tag, tag + "\n" + body) for tag, body in entries]


def man_commands(entries):
    """The first word of each command a tag names (tags such as "open PATH, save PATH" name several)."""
    names = {}
    for tag, whole in entries:
        for part in tag.split(","):
            words = part.split()
            if words and re.match(r"^[a-z][a-z-]*$", words[0]):
                names.setdefault(words[0], "")
                names[words[0]] += whole
    return names


def check_rows(what, rows, entries, failures):
    if not rows:
        failures.append(f"{what}: --help lists none")
    documented = man_commands(entries)
    for word, arguments in rows:
        if word not in documented:
            failures.append(f"{what}: --help lists {word}, the manual page does not")
            continue
        missing = sorted(tokens(arguments) - tokens(documented[word]))
        if missing:
            failures.append(f"{what}: the manual page's {word} lacks {', '.join(missing)} of '{arguments}'")
    for word in sorted(set(documented) - {word for word, _ in rows}):
        failures.append(f"{what}: the manual page lists {word}, --help does not")


def compare(what, from_help, from_man, failures):
    if not from_help:
        failures.append(f"{what}: --help lists none")
    for name in sorted(from_help - from_man):
        failures.append(f"{what}: --help lists {name}, the manual page does not")
    for name in sorted(from_man - from_help):
        failures.append(f"{what}: the manual page lists {name}, --help does not")


def man_options(page_text):
    names = set()
    for tag, _ in man_entries(page_text, "OPTIONS"):
        names.update(re.findall(r"--?[a-z][a-z-]*", tag))
    return names


def check_installed(build_dir, page, failures):
    """The page the install step copies (named in the build's install script) is the page generated here."""
    text = pathlib.Path(page).read_bytes()
    if b"@CREASEBY" in text:
        failures.append(f"{page}: a placeholder was left unfilled")
    script = (pathlib.Path(build_dir) / "cmake_install.cmake").read_text(encoding="utf-8")
    name = pathlib.Path(page).name
    installed = re.findall(r'file\(INSTALL DESTINATION "[^"]*/man1" TYPE FILE FILES "([^"]*/' + re.escape(name) +
                           r'(?:\.gz)?)"\)', script)
    if len(installed) != 1:
        failures.append(f"the build installs {len(installed)} copies of {name}, not one")
        return
    source = pathlib.Path(installed[0])
    if not source.exists():
        failures.append(f"{source}, which the build installs, has not been built")
        return
    data = source.read_bytes()
    if source.suffix == ".gz":
        data = gzip.decompress(data)
    if data != text:
        failures.append(f"{source} is not the generated {page}")


def main():
    args = sys.argv[1:]
    if len(args) not in (3, 5):
        sys.exit(__doc__)
    build_dir = args[0]
    failures = []
    cli_help = help_text(args[1])
    cli_page = pathlib.Path(args[2]).read_text(encoding="utf-8")
    commands = help_rows(cli_help, "Commands")
    subcommands = help_rows(cli_help, "Subcommands")
    check_rows("creaseby-cli commands", commands, man_entries(cli_page, "COMMANDS"), failures)
    check_rows("creaseby-cli subcommands", subcommands, man_entries(cli_page, "SUBCOMMANDS"), failures)
    compare("creaseby-cli options", help_options(cli_help), man_options(cli_page), failures)
    check_installed(build_dir, args[2], failures)
    if len(args) == 5:
        page = pathlib.Path(args[4]).read_text(encoding="utf-8")
        compare("creaseby options", help_options(help_text(args[3])), man_options(page), failures)
        check_installed(build_dir, args[4], failures)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"the manual pages list the {len(commands)} commands and {len(subcommands)} subcommands with their "
          "options, and the options --help lists; the pages installed are those generated")


if __name__ == "__main__":
    main()
