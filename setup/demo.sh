#!/usr/bin/env bash
# Runs the configuration utility in the demo folder against a virtual sign:
# virtualsign plays an OV2416 on a pseudo-terminal that the folder's
# Editor.ini names as the device of COM1. On page 1 choose COM1, press Next,
# then Detect; choose another display type first to see the proposal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/bin/setup ]; then
  echo "setup is not built: it needs the Qt backend (platform/qt)." >&2
  exit 1
fi

demo=$PWD/demo
mkdir -p "$demo"
for f in data/*; do
  [ -f "$f" ] || continue
  # Keep the user's own settings and messages from an earlier run.
  [ -e "$demo/$(basename "$f")" ] || cp "$f" "$demo/"
done

link=$demo/sign
build/bin/virtualsign --signature 2416 --link "$link" --transcript "$demo/sign.txt" \
  >"$demo/sign.out" 2>"$demo/sign.err" &
sign=$!
trap 'kill "$sign" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "$link" ] && break
  sleep 0.1
done
# COM1 is the virtual sign (the line end of the file is kept).
sed -i "s|^COM1=[^"$'\r'"]*|COM1=$link|" "$demo/Editor.ini"

cd "$demo"
"$OLDPWD/build/bin/setup"
