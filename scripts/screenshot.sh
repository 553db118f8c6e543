#!/usr/bin/env bash
# Takes a PNG screenshot of an X display: scripts/screenshot.sh :99 shot.png
set -euo pipefail
DISPLAY="$1" xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$2"
