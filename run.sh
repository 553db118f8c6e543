#!/usr/bin/env bash
# Builds the programs, prepares a demo working folder with the shipped data and
# starts there what is built so far.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

demo=demo
mkdir -p "$demo"
for f in data/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  # Keep the user's own settings and messages from an earlier run.
  [ -e "$demo/$name" ] || cp "$f" "$demo/$name"
done

echo "The editor itself is not built yet."
echo "Configuration of the demo folder ($demo):"
exec build/bin/signtool --folder "$demo" config
