#!/usr/bin/env bash
# Builds the programs it runs (build-run/, optimised, apart from the test
# build in build/; the build's log goes to build-run/build.log and is shown
# when the build fails), prepares a demo working folder with the shipped
# data, starts a virtual sign on a pseudo-terminal as COM1 of that folder and
# the editor there. The virtual sign stops when the editor ends.
#
#   ./run.sh          the editor
#   ./run.sh setup    the configuration wizard, in the same folder
set -euo pipefail
cd "$(dirname "$0")"

program=editor
[ "${1:-}" = "setup" ] && program=setup

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
  exit 1
fi

scripts/install-deps.sh
echo "run.sh: building $program, signtool and virtualsign into build-run/ ..."
log=build-run/build.log
mkdir -p build-run
if ! { cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
  cmake --build build-run -j "$(nproc)" --target "$program" signtool virtualsign serialport; } \
  >"$log" 2>&1; then
  cat "$log" >&2
  echo "run.sh: the build failed (its log: $log)" >&2
  exit 1
fi

demo=demo
mkdir -p "$demo"
for f in data/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  [ "$name" = samples.json ] && continue
  # Keep the user's own settings and messages from an earlier run.
  [ -e "$demo/$name" ] || cp "$f" "$demo/$name"
done
# A new demo folder starts with the sample messages, so there is something
# to see and send at once.
if [ ! -e "$demo/msg0" ] && [ ! -e "$demo/MSG0" ]; then
  build-run/bin/signtool --folder "$demo" import data/samples.json >/dev/null
fi

# The virtual sign answers as the demo's display type, on a link that COM1
# of the demo's Editor.ini names, and shows in a window of its own what it
# holds, played as the sign would (closing that window stops the sign).
sign_link="$PWD/$demo/virtual-sign"
build-run/bin/virtualsign --folder "$demo" --link "$sign_link" \
  --transcript "$demo/sign-transcript.txt" --state "$demo/sign-state.json" \
  --show >/dev/null &
sign_pid=$!
trap 'kill "$sign_pid" 2>/dev/null || true; wait "$sign_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$sign_link" ] && break; sleep 0.1; done

# Editor.ini keeps its line ends (the shipped one has CR LF).
ini="$demo/Editor.ini"
if grep -q '^COM1=' "$ini"; then
  sed -i "s|^COM1=[^\r]*|COM1=$sign_link|" "$ini"
else
  printf '\r\n[Ports]\r\nCOM1=%s\r\n' "$sign_link" >>"$ini"
fi
sed -i 's/^COM=0*\(\r\?\)$/COM=1\1/' "$ini"

echo "The virtual sign is on COM1 ($sign_link); what it receives: $demo/sign-transcript.txt"
cd "$demo"
"../build-run/bin/$program"
