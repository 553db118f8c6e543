#!/usr/bin/env bash
# Makes the pictures of the user guide (editor/resources/help/images/) from
# the running programs: the editor with the sample messages, setup's two
# pages and its detection of the sign, on a virtual sign, in a demo folder of
# their own on an Xvfb display; and the sample messages as the sign shows
# them (signtool render). Run it again whenever the windows change.
#
#   scripts/help-screenshots.sh           builds build-run/ as ./run.sh does
#   scripts/help-screenshots.sh BUILD     uses the programs in BUILD/bin
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/editor/resources/help/images

if [ $# -ge 1 ]; then
  bin=$(cd "$1/bin" && pwd)
else
  scripts/install-deps.sh
  cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-run -j "$(nproc)"
  bin=$root/build-run/bin
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display number that no X server holds.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
export DISPLAY=:$number
mkdir "$work/fb"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -fbdir "$work/fb" -nolisten tcp 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# The demo folder: the shipped data, the sample messages, a virtual sign of
# the demo's display type on COM1.
demo=$work/demo
mkdir "$demo"
for f in data/*.ini data/*.asm; do cp "$f" "$demo/"; done
"$bin/signtool" --folder "$demo" import data/samples.json >/dev/null
# The link's name shows on setup's port page: short, and free on this display.
sign=/tmp/virtual-sign-$number
"$bin/virtualsign" --signature 2416 --link "$sign" >/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -e "$sign" ] && break; sleep 0.1; done
sed -i "s|^COM1=[^\r]*|COM1=$sign|" "$demo/Editor.ini"

# Waits until a visible window's title matches, and gives its id.
window_named() {
  xdotool search --sync --onlyvisible --name "$1" | tail -n 1
}
# The windows on the screen, but those given (no window manager runs, so
# the programs' windows are all there is; a window as large as the screen
# is none of theirs).
windows_but() {
  local id
  for id in $(xdotool search --onlyvisible --name ''); do
    case " $* " in *" $id "*) continue ;; esac
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ] && [ "$WIDTH" -lt 1024 ] && echo "$id"
  done
}
# A picture of the part of the screen that the given windows cover, from the
# framebuffer, which also shows a box over its window as it is
# (scripts/screenshot.sh).
shot() {
  local name=$1 left=100000 top=100000 right=0 bottom=0 id
  shift
  # The pointer out of the picture, in the screen's corner.
  xdotool mousemove 1020 760
  sleep 1.5
  for id in "$@"; do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$X" -lt "$left" ] && left=$X
    [ "$Y" -lt "$top" ] && top=$Y
    [ $((X + WIDTH)) -gt "$right" ] && right=$((X + WIDTH))
    [ $((Y + HEIGHT)) -gt "$bottom" ] && bottom=$((Y + HEIGHT))
  done
  "$root/scripts/screenshot.sh" "$DISPLAY" "$work/screen.png" "$work/fb"
  pngtopnm "$work/screen.png" |
    pamcut -left "$left" -top "$top" -width $((right - left)) -height $((bottom - top)) |
    pnmtopng >"$out/$name"
  echo "help-screenshots: $name"
}

mkdir -p "$out"
cd "$demo"

# The editor on message 0 of the samples.
"$bin/editor" &
editor=$!
pids+=($editor)
shot editor.png "$(window_named 'Messaging Software - ')"
kill -TERM "$editor"
wait "$editor" || true

# setup: the port page, the display page (which opens over it), and the
# detection of the sign, whose box opens over the display page.
"$bin/setup" &
setup=$!
pids+=($setup)
first=$(window_named '^Messaging Software Configuration')
shot setup-port.png "$first"
xdotool windowfocus --sync "$first" key alt+n
second=$(window_named '^    Messaging Software Configuration')
shot setup-display.png "$second"
xdotool windowfocus --sync "$second" key alt+d
sleep 2
# shellcheck disable=SC2046
shot setup-detect.png $(windows_but "$first")
kill -TERM "$setup"
wait "$setup" || true

# The sample messages as the sign shows them (signtool counts them from 1,
# the pictures keep the numbers of their files).
for n in 0 1 2 3 4 5; do
  "$bin/signtool" render "$((n + 1))" --zoom 1 -o "$out/message-$n.png"
  echo "help-screenshots: message-$n.png"
done
"$bin/signtool" render 1 --header --zoom 1 -o "$out/message-0-header.png"
echo "help-screenshots: message-0-header.png"
