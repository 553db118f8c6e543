#!/usr/bin/env bash
# Builds the benchmarks optimised (build-release/) and prints one table: each
# figure beside its goal.
#   scripts/benchmarks.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$(nproc)" --target keystroke_bench protocol_bench desktop_bench overview_bench player_bench network_send_bench signtool_bench >/dev/null
export QT_QPA_PLATFORM=offscreen

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for bench in keystroke_bench protocol_bench desktop_bench overview_bench player_bench network_send_bench signtool_bench; do
  "build-release/bin/$bench" --benchmark_format=json >"$results/$bench.json" 2>/dev/null
done

python3 - "$results" <<'PY'
import json, os, sys

GOALS = {
    "typedCharacter/slot:1/aspect:0": "under 1 ms (headless canvas, full paint)",
    "typedCharacter/slot:3/aspect:3": "under 1 ms (headless canvas, full paint)",
    "toolbarChoice/button:1084": "under 16 ms (flash over 1499 characters, reflow, full paint)",
    "toolbarChoice/button:1028": "under 16 ms (a palette colour over 1499 characters, reflow, full paint)",
    "toolbarChoice/button:1039": "under 16 ms (a font panel face over 1499 characters, reflow, full paint)",
    "playerFrame/at:1000": "under 1 ms (a frame of the largest profile, drawn and painted)",
    "playerFrame/at:3000": "under 1 ms (a frame of the largest profile, drawn and painted)",
    "typedCharacterOnQt": "under 1 ms (Qt canvas, what the keystroke invalidated)",
    "startToFirstPaint": "under 100 ms (in process, to the first painted text window)",
    "keystrokeMemory/iterations:1": "no growth after 100,000 keystrokes",
    "openFromOverview": "under 16 ms (a click on another message's cell, saved, loaded, painted)",
    "overviewPaint/cold:0": "under 50 ms (the overview of 255 messages, pictures kept)",
    "overviewPaint/cold:1": "under 50 ms (the overview of 255 messages, every file changed)",
    "everyPicture": "figure only (all 255 pictures drawn from their files)",
    "keystrokeWithOverview/shown:1": "under 1 ms a keystroke (Qt canvas, 255 messages, the overview shown)",
    "keystrokeWithOverview/shown:0": "figure only: the same keystroke with the overview hidden",
    "list/255/real_time": "under 20 ms (signtool list, the whole program, 255 messages)",
    "sendAllPacket/255/real_time": "under 20 ms (signtool packet send-all, the whole program, 255 messages)",
    "sendAll/line:0/iterations:3/manual_time": "the pacing on a local pseudo-terminal: the reference",
    "sendAll/line:1/iterations:3/manual_time": "within 2 % of the pseudo-terminal, CPU under 1 % (ser2net, RFC 2217)",
    "sendAll/line:2/iterations:3/manual_time": "within 2 % of the pseudo-terminal, CPU under 1 % (ser2net, raw TCP)",
}
print(f"{'benchmark':44} {'time':>14}   goal")
for name in ("keystroke_bench", "protocol_bench", "desktop_bench", "overview_bench", "player_bench", "network_send_bench", "signtool_bench"):
    with open(os.path.join(sys.argv[1], name + ".json")) as f:
        for run in json.load(f)["benchmarks"]:
            figure = f"{run['real_time']:.3f} {run['time_unit']}"
            note = GOALS.get(run["name"], "figure only")
            if "cpu_percent" in run:
                note += f" (signtool's CPU {run['cpu_percent']:.2f} % of the time)"
            if "rss_start_kb" in run:
                note += f" (resident {run['rss_start_kb']:.0f} kB after start, {run['rss_after_kb']:.0f} kB after)"
            print(f"{run['name']:44} {figure:>14}   {note}")
PY
