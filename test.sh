#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with warnings as errors and the sanitizers, and runs every test; then
# builds as the packages are built (Debian's flags, no build type) with warnings as errors and runs every test
# again, with the tests that build the Debian packages and run the recipes for many machines, which need
# running once; and runs each fuzz target briefly when clang can build them.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
need_packages build-essential cmake pkg-config libgtest-dev python3
# Forecast shards and the Cricsheet converter: JSON and zip.
need_packages libsimdjson-dev libzip-dev
# The desktop program, its offscreen and Xvfb tests, and the printout read back from PDF.
need_packages qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-liberation2 xvfb xauth poppler-utils
# The desktop program driven by its keys under Xvfb (recovery after a kill), and its picture taken.
need_packages xdotool x11-apps netpbm
# The package test builds the Debian package and checks it with the tools a packager uses.
need_packages dpkg-dev debhelper lintian desktop-file-utils libxml2-utils appstream appstream-util \
    shared-mime-info man-db reuse
# The recipes for many machines run for real: a one-node Slurm cluster and GNU parallel over an ssh server of
# the tests' own. Installing them must not start the system's own daemons, so a policy-rc.d refuses every
# start while they install; it is removed after only when it was made here.
policy=/usr/sbin/policy-rc.d
made_policy=0
if [ ! -e "$policy" ] && { [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null; }; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null && $sudo chmod 755 "$policy" && made_policy=1
fi
need_packages slurm-wlm munge parallel openssh-server openssh-client rsync ||
    echo "test.sh: the cluster tools could not be installed; their tests are skipped"
if [ "$made_policy" -eq 1 ]; then
    $sudo rm -f "$policy"
fi

# 1. Debug with the sanitizers: every test, and the committed fuzz corpus replayed.
# The tests that build the package and start daemons run once, in the packager's build below.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCREASEBY_SANITIZE=ON -DCREASEBY_WERROR=ON \
    -DCREASEBY_SYSTEM_TESTS=OFF >/dev/null
cmake --build build-test -j "$(jobs_count)"
ctest --test-dir build-test --output-on-failure -j "$(jobs_count)"

# 2. The programs as the packages build them: Debian's flags (-O2, hardened, -g) and no build type, where
# GCC gives warnings that -O0 does not, with the desktop program when Qt 6 is there. The flags are given
# to CMake outright, so that a folder configured before with others takes them.
debian_build_flags
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="$CXXFLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" \
    -DCREASEBY_WERROR=ON -DCREASEBY_SYSTEM_TESTS=ON >/dev/null
unset CXXFLAGS LDFLAGS DEB_BUILD_MAINT_OPTIONS
cmake --build build-release -j "$(jobs_count)"
ctest --test-dir build-release --output-on-failure -j "$(jobs_count)"

# 3. The fuzz targets, a few seconds each from the committed corpus (copied, so the run adds nothing to it).
need_packages clang libclang-rt-dev || echo "test.sh: clang could not be installed"
fuzz_ok=0
if command -v clang++ >/dev/null 2>&1; then
    probe=$(mktemp -d)
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
        >"$probe/probe.cpp"
    clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1 && fuzz_ok=1
    rm -rf "$probe"
fi
if [ "$fuzz_ok" -eq 0 ]; then
    echo "test.sh: clang with libFuzzer is not available; the fuzz targets are not run"
    exit 0
fi
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCREASEBY_FUZZ=ON -DCREASEBY_TESTS=OFF \
    -DCREASEBY_QT=OFF -DCREASEBY_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(jobs_count)" --target import_fuzzer state_file_fuzzer records_file_fuzzer \
    shard_merge_fuzzer cricsheet_fuzzer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for pair in import_fuzzer:import state_file_fuzzer:state records_file_fuzzer:records shard_merge_fuzzer:shards \
    cricsheet_fuzzer:cricsheet; do
    target=${pair%%:*}
    corpus=${pair##*:}
    mkdir -p "$work/$corpus" "$work/$corpus-found"
    cp fuzz/corpus/"$corpus"/* "$work/$corpus/"
    echo "test.sh: fuzzing $target for 5 seconds"
    ./build-fuzz/"$target" -max_total_time=5 -timeout=25 -rss_limit_mb=2560 \
        -artifact_prefix="$work/$corpus-found/" "$work/$corpus" 2>"$work/$target.log" ||
        { tail -n 60 "$work/$target.log"; echo "test.sh: $target found a fault"; exit 1; }
    grep -E '^Done [0-9]+ runs' "$work/$target.log" || true
done
