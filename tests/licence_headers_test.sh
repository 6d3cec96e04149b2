#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project, and every file of its own that is not code but can carry a comment (the
# manual pages' sources, the templates of the desktop files, debian/rules, the SVG drawings), names its
# licence in its first lines, so that a file copied out of the tree still says under what terms it may be
# used. What cannot carry one (data, pictures) is named in .reuse/dep5, which `reuse lint` reads.
set -euo pipefail
src=${1:?usage: licence_headers_test.sh SOURCE_DIR}
# Written in two pieces, so that a reader of licence lines (reuse) does not take this script's for its own.
licence_line="SPDX-License-""Identifier: GPL-3.0-or-later"
cd "$src"
missing=$(find . \( -path './build*' -o -path './.git' -o -path './tests/data' -o -path './fuzz/corpus' \
    -o -path './obj-*' -o -path './debian/creaseby' -o -path './debian/creaseby-cli' -o -path './debian/tmp' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name 'CMakeLists.txt' -o -name '*.cmake' \
    -o -path './man/*.in' -o -path './packaging/*.xml.in' -o -path './packaging/*.desktop.in' \
    -o -path './debian/rules' -o -path './resources/*.svg' \) \
    -print | while read -r f; do
    head -n 3 "$f" | grep -qF "$licence_line" || echo "$f"
done)
if [ -n "$missing" ]; then
    echo "these files do not name their licence ($licence_line):"
    echo "$missing"
    exit 1
fi
echo "every source file names its licence"
