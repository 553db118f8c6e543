#!/usr/bin/env bash
# The long soak of the editing core: a million random actions (or the number
# given) on every shipped profile, under the sanitizers of the test build.
# ./test.sh runs the short form (3000 actions a profile).
#   scripts/soak.sh            # 1000000 actions a profile
#   scripts/soak.sh 50000
set -euo pipefail
cd "$(dirname "$0")/.."
actions="${1:-1000000}"
cmake --build build --target editing_soak_test >/dev/null
ORVEX_SOAK_ACTIONS="$actions" ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 build/bin/editing_soak_test
