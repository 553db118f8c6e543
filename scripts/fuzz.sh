#!/usr/bin/env bash
# Runs every fuzz target (tests/fuzz) for the given number of seconds each,
# or only the targets named after it:
#   scripts/fuzz.sh 600                      # ten minutes each
#   scripts/fuzz.sh 5 ini_file message_file  # five seconds, two targets
# Builds them first with clang into build-fuzz/. Each target starts from its
# seeds in tests/fuzz/seeds/<name>/ and keeps what it finds in
# build-fuzz/corpus/<name>/; a crashing input is kept as
# build-fuzz/crashes/<name>-... and makes the script fail. Prints one line
# per target: executions, corpus size and crashes.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}"
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(message_file ini_file font_file sign_answer virtualsign_packet telnet_reader)

build="$PWD/build-fuzz"  # absolute: the targets change into folders of their own
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVEX_FUZZ=ON -DORVEX_SANITIZE=ON -DORVEX_QT=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target fuzz_targets >/dev/null

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The inputs kept for target $name: crashes, timeouts, running out of memory.
kept() { find "$build/crashes" -name "$name-*" | wc -l; }
failed=0
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$build/crashes"
  log="$build/fuzz-$name.log"
  before=$(kept)
  status=0
  "$build/bin/${name}_fuzzer" "$corpus" "$PWD/tests/fuzz/seeds/$name" \
    -max_total_time="$seconds" -print_final_stats=1 -max_len=20000 -timeout=10 \
    -artifact_prefix="$build/crashes/$name-" >"$log" 2>&1 || status=$?
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  crashes=$(($(kept) - before))
  printf '%-20s %10s executions  %6s in corpus  %s crashes\n' "$name" "${runs:-0}" \
    "$(find "$corpus" -type f | wc -l)" "$crashes"
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "fuzz target $name failed (exit status $status); see $log:" >&2
    tail -n 30 "$log" >&2
  fi
done
exit "$failed"
