#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVEX_WERROR="$werror" -DORVEX_SANITIZE=ON >/dev/null
cmake --build build -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600
# signtool import and set killed at random moments (a longer run: scripts/kill-check.sh 500).
scripts/kill-check.sh 20
# A short run of every fuzz target (a longer one: scripts/fuzz.sh 600).
scripts/fuzz.sh 5
