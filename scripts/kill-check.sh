#!/usr/bin/env bash
# Kills signtool import and signtool set with SIGKILL at random moments,
# again and again, with `signtool list` and another `signtool set` running
# beside them, and checks after each kill (as the next start of a program
# sees the folder) that every message is whole: the folder holds the old
# document or the new one after an import, message 0 its old or its new text
# after a set, headers with their texts, no staging folder or temporary file
# left over; and that no list and no set beside them ever failed.
#
#   scripts/kill-check.sh [ROUNDS]     # 20 in ./test.sh; 500 or more for a long run
#
# With ROUNDS of 100 or more it also runs the editor's own kill test (its
# saves of texts, headers and Editor.ini killed ROUNDS times).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
bin=$PWD/build/bin
signtool=$bin/signtool
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
work=$(mktemp -d /tmp/orvex-kill-check-XXXXXX)
# The loops beside the kills run until this file exists; each then ends after
# its current command, so nothing writes into the folder once they are waited
# for (killing a loop would leave its running signtool behind, still writing).
stop=$work/stop
stopLoops() {
  touch "$stop"
  wait 2>/dev/null || true
}
cleanup() {
  stopLoops
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "kill-check: $*" >&2
  exit 1
}

# A folder with the shipped data.
newFolder() {
  mkdir -p "$1"
  cp data/*.ini data/*.asm "$1"/
}

# Document $1: 40 messages "$1 N" with long texts, headers on every third.
makeDocument() {
  local folder=$work/make-$1
  newFolder "$folder"
  for n in $(seq 0 39); do
    "$signtool" --folder "$folder" set "$((n + 1))" --color Green "$1 $n $(printf '%*s' $((n * 7)) '' | tr ' ' "$1")" >/dev/null
    if [ $((n % 3)) = 0 ]; then
      "$signtool" --folder "$folder" set "$((n + 1))" --header "$1 HEAD $n" >/dev/null
    fi
  done
  "$signtool" -q --folder "$folder" export -o "$work/$1.json" 2>/dev/null
}

# Runs the command in the background and kills it after 0 to 300 ms.
killSoon() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 300)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Runs `$@` in a loop until the stop file exists; every failure is a line in $log.
loop() {
  local log=$1
  shift
  while [ ! -e "$stop" ]; do
    "$@" >/dev/null 2>>"$log.errors" || echo "status $?" >>"$log"
  done
}

# No staging folder and no temporary file may be left once a program started.
expectNoLeftovers() {
  local left
  left=$(find "$folder" -maxdepth 1 \( -name '.import-*' -o -name '*.saving-*' \) | head -1)
  [ -z "$left" ] || fail "round $1: $left is left over"
}

makeDocument A
makeDocument B
folder=$work/sign
newFolder "$folder"
"$signtool" --folder "$folder" import "$work/A.json" >/dev/null

# Imports of A over B and back, killed.
: >"$work/list.log"
loop "$work/list.log" "$signtool" --folder "$folder" list &
imports=0
for round in $(seq 1 "$rounds"); do
  document=$([ $((round % 2)) = 0 ] && echo A || echo B)
  killSoon "$signtool" --folder "$folder" import "$work/$document.json"
  "$signtool" -q --folder "$folder" export -o "$work/now.json" 2>/dev/null ||
    fail "round $round: export after a killed import failed"
  expectNoLeftovers "$round"
  if cmp -s "$work/now.json" "$work/A.json" || cmp -s "$work/now.json" "$work/B.json"; then
    cmp -s "$work/now.json" "$work/$document.json" && imports=$((imports + 1))
  else
    diff <(grep -o '"shown": "[^"]*"' "$work/now.json") <(grep -o '"shown": "[^"]*"' "$work/A.json") | head -5 >&2 || true
    fail "round $round: the folder is neither document A nor document B"
  fi
done

# signtool set of message 1, killed, with an unkilled set of message 2 beside it.
: >"$work/set.log"
loop "$work/set.log" "$signtool" --folder "$folder" set 2 --header "BESIDE" &
# Message 1's text as list shows it, without its blanks and line breaks
# ("|"), which the line breaking puts in or in place of a blank.
textOf0() { sed -n 's/^  1 .*length *[0-9]*  //p' | tr -d '| '; }
previous=$("$signtool" --folder "$folder" list | textOf0)
sets=0
for round in $(seq 1 "$rounds"); do
  text="SET $round $(printf '%*s' $((round % 200)) '' | tr ' ' 'S')"
  killSoon "$signtool" --folder "$folder" set 1 "$text"
  listing=$("$signtool" --folder "$folder" list) || fail "round $round: list after a killed set failed"
  expectNoLeftovers "$round"
  [ "$(echo "$listing" | tail -1)" = "40 messages" ] || fail "round $round: $(echo "$listing" | tail -1)"
  now=$(echo "$listing" | textOf0)
  if [ "$now" = "$(echo "$text" | tr -d ' ')" ]; then
    sets=$((sets + 1))
  elif [ "$now" != "$previous" ]; then
    fail "round $round: message 1 holds '$now', neither '$previous' nor '$text'"
  fi
  previous=$now
done

stopLoops
[ ! -s "$work/list.log" ] || fail "signtool list failed beside the kills: $(head -3 "$work/list.log.errors")"
[ ! -s "$work/set.log" ] || fail "signtool set failed beside the kills: $(head -3 "$work/set.log.errors")"
echo "kill-check: $rounds killed imports ($imports finished), $rounds killed sets ($sets finished):" \
  "every message whole, no list or set beside them failed"

if [ "$rounds" -ge 100 ]; then
  ORVEX_KILL_ROUNDS=$rounds "$bin/kill_during_save_test"
fi
