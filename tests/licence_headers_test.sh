#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in its first lines, so that a file copied out of the
# tree still says under what terms it may be used.
set -euo pipefail
src=${1:?usage: licence_headers_test.sh SOURCE_DIR}
cd "$src"
missing=$(find . \( -path './build*' -o -path './.git' -o -path './tests/data' -o -path './fuzz/corpus' \
    -o -path './obj-*' -o -path './debian/creaseby' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name 'CMakeLists.txt' -o -name '*.cmake' \) \
    -print | while read -r f; do
    head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"
done)
if [ -n "$missing" ]; then
    echo "these files do not name their licence (// SPDX-License-Identifier: GPL-3.0-or-later):"
    echo "$missing"
    exit 1
fi
echo "every source file names its licence"
