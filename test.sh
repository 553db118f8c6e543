#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test with CTest.
# Prints a compact account: the build's warnings (its whole log in
# build/build.log, shown when it fails), a progress line at every tenth of
# the tests and every failure in full (the whole run in build/ctest.log).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVEX_WERROR="$werror" -DORVEX_SANITIZE=ON >/dev/null
echo "test.sh: building build/ ..."
if ! cmake --build build -j "$jobs" >build/build.log 2>&1; then
  cat build/build.log
  echo "test.sh: the build failed (its log: build/build.log)"
  exit 1
fi
grep -E 'warning:' build/build.log | sort -u || true
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
echo "test.sh: running the tests ..."
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600 |
  awk -v logFile=build/ctest.log -f scripts/compact-ctest.awk
# signtool import and set killed at random moments (a longer run: scripts/kill-check.sh 500).
scripts/kill-check.sh 20
# A short run of every fuzz target (a longer one: scripts/fuzz.sh 600).
scripts/fuzz.sh 5
