#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the main job on the bundled sample data: the desktop program
# when a display is present, otherwise a sample match played and printed by creaseby-cli.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
need_packages build-essential cmake pkg-config libgtest-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools \
    fonts-liberation2 libsimdjson-dev libzip-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCREASEBY_TESTS=OFF >/dev/null
cmake --build build -j "$(jobs_count)"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/app/creaseby data/test.txt
fi
./build/creaseby-cli run/sample.cs
{
    echo
    echo "No display found, so the sample match was played by creaseby-cli. With a display, start the"
    echo "desktop program with: ./build/app/creaseby data/test.txt"
} >&2
