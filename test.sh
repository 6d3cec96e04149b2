#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and the sanitizers, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
need_packages build-essential cmake libgtest-dev
# The desktop program, its offscreen and Xvfb tests, and the printout read back from PDF.
need_packages qt6-base-dev fonts-liberation2 xvfb xauth poppler-utils
# The package test builds the Debian package and checks it with the tools a packager uses.
need_packages dpkg-dev lintian desktop-file-utils libxml2-utils appstream shared-mime-info man-db
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCREASEBY_SANITIZE=ON -DCREASEBY_WERROR=ON >/dev/null
cmake --build build-test -j "$(jobs_count)"
ctest --test-dir build-test --output-on-failure -j "$(jobs_count)"
