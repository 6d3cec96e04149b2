#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the bundled sample data.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
need_packages build-essential cmake libgtest-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCREASEBY_TESTS=OFF >/dev/null
cmake --build build -j "$(jobs_count)"
exec ./build/creaseby-cli run/sample.cs
