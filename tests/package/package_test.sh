#!/usr/bin/env bash
# Builds the Debian package of the build folder, unpacks it into a scratch
# root and starts the editor there as a new user would, through its
# launcher, with a fresh home folder and no display (Qt's offscreen
# platform):
#   1. first start: the working folder is made and filled (Editor.ini in
#      the desktop's language), and setup comes up first, since nothing is
#      configured; closing setup without a choice ends there, without the
#      editor's fatal box; a setup that could not save ends the launcher
#      with its status;
#   2. next start: the test makes setup's two choices for the user (a sign,
#      a virtual one, on COM1) and closes setup; the editor starts, asks the
#      sign who it is, and ends cleanly on SIGTERM;
#   3. after the user changed a profile and the package shipped newer
#      profiles: the user's profile is kept, an unchanged one is updated,
#      and the editor starts at once;
#   4. installed with cmake --install into ~/.local instead, for a user
#      without XDG_DATA_HOME: orvex-setup makes the working folder beside
#      the install's own data, not in it, and starts setup.
#
#   tests/package/package_test.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
sign_pid=
launcher=
cleanup() {
  # A failed check may leave the launcher, the setup it started or the
  # editor running.
  if [ -n "$launcher" ]; then
    for child in $(ps -o pid= --ppid "$launcher"); do kill "$child" 2>/dev/null || true; done
    kill "$launcher" 2>/dev/null || true
  fi
  [ -z "$sign_pid" ] || kill "$sign_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "package_test: $*" >&2
  exit 1
}
# Waits up to 60 s (programs with the sanitizers start slowly) for a check.
wait_for() {
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
package=$(sed -n 's/^set(CPACK_PACKAGE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/package/${package}_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb (the Debian file name): $(ls "$work/package")"
depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
  *libqt6widgets6*) ;;
  *) fail "the computed dependencies miss Qt's widgets: Depends: $depends" ;;
esac
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
if dpkg-deb -c "$deb" | grep -q '/libserialport\.so'; then
  fail "the package holds a libserialport.so, the name of the system's own serial library"
fi
dpkg-deb -x "$deb" "$work/root"
prefix=$work/root/usr
# The version stands once, in CMakeLists.txt: the programs, the change log
# and the manual pages say the package's.
[ "$("$prefix/bin/signtool" --version)" = "signtool (Orvex Messaging Software) $version" ] ||
  fail "signtool --version does not say version $version: $("$prefix/bin/signtool" --version)"
first_line=$(zcat "$prefix/share/doc/$package/changelog.gz" | sed -n 1p)
case $first_line in
  "$package ($version) "*) ;;
  *) fail "the change log does not begin with version $version: $first_line" ;;
esac
for page in orvex-editor signtool virtualsign; do
  first_line=$(zcat "$prefix/share/man/man1/$page.1.gz" | sed -n 1p)
  case $first_line in
    *"\"Orvex Messaging Software $version\""*) ;;
    *) fail "the manual page of $page does not name version $version: $first_line" ;;
  esac
done

export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
folder=$XDG_DATA_HOME/orvex-messaging

# The launcher's child that runs setup from the package's private folder.
setup_child() {
  local child
  for child in $(ps -o pid= --ppid "$launcher"); do
    case $(readlink "/proc/$child/exe" 2>/dev/null) in
      "$prefix"/lib/*/setup) setup_pid=$child && return 0 ;;
    esac
  done
  return 1
}
# The editor (the launcher's process, replaced) runs its message loop: it
# catches SIGTERM from then on (bit 15 of SigCgt), to save and end.
editor_running() {
  case $(readlink "/proc/$launcher/exe" 2>/dev/null) in
    "$prefix"/lib/*/editor) ;;
    *) return 1 ;;
  esac
  local caught
  caught=$(sed -n 's/^SigCgt:\t//p' "/proc/$launcher/status")
  [ $(((0x$caught >> 14) & 1)) -eq 1 ]
}
stop_editor() {
  kill -TERM "$launcher"
  local status=0
  wait "$launcher" || status=$?
  [ "$status" -eq 0 ] || fail "$1: the editor ended with status $status on SIGTERM"
}

# 1. First start, on a French desktop: setup comes up first; closed without
# a choice, nothing more.
LANG=fr_FR.UTF-8 "$prefix/bin/orvex-editor" 2>"$work/first.err" &
launcher=$!
wait_for setup_child || fail "first start: setup did not come up"
for name in DispList.ini OV2416.ini OV364.ini Char_7.asm; do
  cmp -s "$prefix/share/orvex/data/$name" "$folder/$name" || fail "first start: $name not copied"
done
# The shipped Editor.ini, in the desktop's language.
[ "$(sed 's/^Country=.*/Country=France\r/' "$prefix/share/orvex/data/Editor.ini")" = "$(cat "$folder/Editor.ini")" ] ||
  fail "first start: Editor.ini is not the shipped one with Country=France"
kill -TERM "$setup_pid"
status=0
wait "$launcher" || status=$?
[ "$status" -eq 1 ] || fail "first start without a choice in setup: status $status"
grep -q "choose them with orvex-setup" "$work/first.err" || fail "first start: $(cat "$work/first.err")"

# 1b. A setup that could not save the choices: its failure is the
# launcher's, and the editor does not start.
real_setup=$(find "$prefix/lib" -type f -name setup)
mv "$real_setup" "$real_setup.real"
printf '#!/bin/sh\nexit 1\n' >"$real_setup"
chmod +x "$real_setup"
status=0
"$prefix/bin/orvex-editor" 2>"$work/unsaved.err" || status=$?
mv -f "$real_setup.real" "$real_setup"
[ "$status" -eq 1 ] || fail "setup's failure to save: the launcher ended with status $status"
grep -q "could not save your choices" "$work/unsaved.err" ||
  fail "setup's failure to save: $(cat "$work/unsaved.err")"

# 2. Setup's choices made: the editor starts after it and talks to the sign.
"$prefix/bin/virtualsign" --signature 2416 --link "$work/sign" \
  --transcript "$work/transcript.txt" >/dev/null &
sign_pid=$!
# (The launcher's shell says "Terminated" of the setup the test ends.)
"$prefix/bin/orvex-editor" 2>"$work/second.err" &
launcher=$!
wait_for setup_child || fail "second start: setup did not come up: $(cat "$work/second.err")"
ini=$folder/Editor.ini
sed -i 's/^\[RoravoZe\]\r$/&\nDisplay=OV2416\r\nCOM=1\r/' "$ini"
sed -i "s|^COM1=[^\r]*|COM1=$work/sign|" "$ini"
kill -TERM "$setup_pid"
wait_for editor_running || fail "second start: the editor did not start after setup"
wait_for grep -q . "$work/transcript.txt" || fail "second start: the editor sent the sign nothing"
stop_editor "second start"
grep -q $'^WindowDX=[0-9]* \r$' "$ini" || fail "the editor did not save its window in Editor.ini"

# 3. A profile the user changed is kept; a newer shipped one replaces a
# profile the user never touched.
echo '; the user sets this sign up differently' >>"$folder/OV2416.ini"
user_profile=$(cat "$folder/OV2416.ini")
for name in OV2416.ini OV364.ini; do
  echo '; a newer version of the package' >>"$prefix/share/orvex/data/$name"
done
"$prefix/bin/orvex-editor" &
launcher=$!
wait_for editor_running || fail "third start: the editor did not start"
stop_editor "third start"
[ "$(cat "$folder/OV2416.ini")" = "$user_profile" ] || fail "the user's OV2416.ini was not kept"
cmp -s "$prefix/share/orvex/data/OV364.ini" "$folder/OV364.ini" ||
  fail "the unchanged OV364.ini was not updated to the newer shipped one"
grep -q '^Display=OV2416' "$ini" || fail "Editor.ini lost the user's choice"

# 4. cmake --install into ~/.local, XDG_DATA_HOME unset: share/orvex is the
# install's, the working folder is share/orvex-messaging.
cmake --install "$build" --prefix "$HOME/.local" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
setup_running() {
  case $(readlink "/proc/$launcher/exe" 2>/dev/null) in
    "$HOME"/.local/lib/*/setup) return 0 ;;
  esac
  return 1
}
shipped_before=$(ls "$HOME/.local/share/orvex")
env -u XDG_DATA_HOME "$HOME/.local/bin/orvex-setup" &
launcher=$!
wait_for setup_running || fail "orvex-setup from ~/.local did not start setup"
cmp -s "$HOME/.local/share/orvex/data/OV2416.ini" "$HOME/.local/share/orvex-messaging/OV2416.ini" ||
  fail "orvex-setup from ~/.local did not prepare ~/.local/share/orvex-messaging"
[ "$(ls "$HOME/.local/share/orvex")" = "$shipped_before" ] ||
  fail "the launcher wrote into the install's own share/orvex"
kill -TERM "$launcher"
wait "$launcher" || true
launcher=
echo "package_test: $(basename "$deb") installs, prepares $folder and starts; so does cmake --install"
