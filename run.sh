#!/usr/bin/env bash
# Builds the programs (build-run/, optimised, apart from the test build in
# build/), prepares a demo working folder with the shipped data, starts a
# virtual sign on a pseudo-terminal as COM1 of that folder and the editor
# there. The virtual sign stops when the editor ends.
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
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-run -j "$(nproc)"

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
signature=$(sed -n 's/^Signature=//p' "$demo/$(sed -n 's/^Display=//p' "$demo/Editor.ini" | tr -d '\r').ini" | tr -d '\r' | head -n 1)
build-run/bin/virtualsign --signature "${signature:-2416}" --link "$sign_link" \
  --transcript "$demo/sign-transcript.txt" --state "$demo/sign-state.json" \
  --show --folder "$demo" >/dev/null &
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
