#!/usr/bin/env bash
# Takes a PNG screenshot of an X display:
#   scripts/screenshot.sh :99 shot.png           # through xwd
#   scripts/screenshot.sh :99 shot.png FBDIR     # Xvfb started with -fbdir FBDIR
# xwd shows a window of the program that lies over another one (a message
# box or a tip over the editor) as black, painted or not: Qt gives its
# windows a colormap of their own, xwd then reads all of them through one
# window, and the server leaves what another window covers black in that
# read. The framebuffer that Xvfb keeps in FBDIR holds the real picture, so
# use that form for boxes and pop-ups.
set -euo pipefail
if [ $# -ge 3 ]; then
  xwdtopnm 2>/dev/null <"$3/Xvfb_screen0" | pnmtopng >"$2"
else
  DISPLAY="$1" xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$2"
fi
