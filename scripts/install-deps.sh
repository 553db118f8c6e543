#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Quiet and quick when everything is already there; safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev            # desktop backend (platform/qt) only
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  libpng-dev              # headless canvas written as PNG
  libgif-dev              # animated GIFs of signtool play
  nlohmann-json3-dev      # JSON state files of virtualsign
  xvfb xauth xdotool x11-apps x11-utils netpbm  # screenshots of the desktop programs (xwd, xwdtopnm, xdpyinfo), driven by xdotool
  openbox                 # the window manager of the desktop tests (frames, placement, boxes)
  clang libclang-rt-14-dev  # the libFuzzer targets of tests/fuzz (scripts/fuzz.sh)
  python3                 # tools/picturegen, whose pictures a test checks
  dpkg-dev file fakeroot  # the .deb (cpack: dpkg-shlibdeps, file) and its test
  desktop-file-utils appstream  # checks of the menu entries and the metainfo
  lintian                 # scripts/package.sh checks the .deb with it
  ser2net                 # a real serial device server for the network port tests
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
