#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that what the packaging states twice agrees: the project's version in CMakeLists.txt is the newest
entry of debian/changelog, and the README's list of the packages a build needs is debian/control's
Build-Depends (less debhelper-compat, which only the debian/ route needs; build-essential and dpkg-dev stand for
themselves), its list for the tests the Build-Depends of the nocheck profile.

Usage: packaging_agrees_test.py SOURCE_DIR"""
import os
import re
import sys


def read(src, name):
    with open(os.path.join(src, name), encoding="utf-8") as f:
        return f.read()


def project_version(cmake):
    match = re.search(r"^project\(\s*\S+\s+VERSION\s+([0-9.]+)", cmake, re.M)
    return match.group(1) if match else None


def changelog_version(changelog):
    match = re.match(r"^\S+ \(([^)]+)\)", changelog)
    return match.group(1) if match else None


def build_depends(control):
    """The names of the source's Build-Depends: (always needed, needed only for the tests)."""
    match = re.search(r"^Build-Depends:(.*(?:\n[ \t].*)*)", control, re.M)
    if not match:
        return set(), set()
    always, tests = set(), set()
    for entry in match.group(1).replace("\n", " ").split(","):
        entry = entry.strip()
        if not entry:
            continue
        name = entry.split()[0]
        (tests if "<!nocheck>" in entry else always).add(name)
    return always, tests


def readme_lists(readme):
    """The packages the section on the packages names for the build ("On Debian 12, with `...` installed")
    and for its tests ("the unit tests, with `...` installed")."""
    section = readme[readme.index("## Building and installing the packages"):]
    section = section[:section.index("\n## ", 1)]
    spans = [re.search(r"On Debian 12, with\s+`([^`]+)`\s+installed", section),
             re.search(r"the unit tests, with\s+`([^`]+)`\s+installed", section)]
    return [set(span.group(1).split()) for span in spans if span]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    src = sys.argv[1]
    failures = []
    version = project_version(read(src, "CMakeLists.txt"))
    newest = changelog_version(read(src, "debian/changelog"))
    if not version or version != newest:
        failures.append(f"CMakeLists.txt's project VERSION {version} is not debian/changelog's {newest}")

    always, tests = build_depends(read(src, "debian/control"))
    lists = readme_lists(read(src, "README.md"))
    if len(lists) < 2:
        failures.append("the README names no list of build packages and of test packages")
    else:
        wanted = (always - {"debhelper-compat"}) | {"build-essential", "dpkg-dev"}
        for what, listed, expected in (("build", lists[0], wanted), ("test", lists[1], tests)):
            for name in sorted(expected - listed):
                failures.append(f"the README's {what} packages lack {name}, which debian/control names")
            for name in sorted(listed - expected):
                failures.append(f"the README's {what} packages name {name}, which debian/control does not")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"version {version} and the build packages agree")


if __name__ == "__main__":
    main()
