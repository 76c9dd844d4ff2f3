#!/usr/bin/env bash
# Builds the Debian package from a build tree, holds it to Debian's and the desktop's checkers,
# unpacks it into a scratch root and runs the velmora found there in the desktop session it is run
# in, ending it as a person would: a left click on Exit.
#
# Usage: in_desktop_session check_package.sh BUILD_DIR
set -uo pipefail
build=$1
[ -n "${DISPLAY:-}" ] || { echo "FAILED: no desktop session to run velmora in (DISPLAY is not set)" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-package-XXXXXX")
program_pid=
cleanup() {
  [ -z "$program_pid" ] || { kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null; }
  rm -rf "$scratch"
}
trap cleanup EXIT
# A test run that is stopped still takes its program with it.
trap 'exit 1' INT TERM HUP

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Asks again every tenth of a second until the command succeeds. The limit of a minute only keeps a
# fault from hanging the run; nothing here is held to a speed.
poll() {
  local tries
  for ((tries = 0; tries < 600; tries++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

echo "== building the package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/out/velmora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one velmora_*.deb, found: ${debs[*]}"
deb=${debs[0]}
echo "$deb"

echo "== what it holds"
root=$scratch/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
for file in usr/bin/velmora usr/share/applications/velmora.desktop usr/share/icons/hicolor/32x32/apps/velmora.png \
  usr/share/metainfo/example.velmora.velmora.metainfo.xml usr/share/man/man1/velmora.1.gz \
  usr/share/doc/velmora/copyright usr/share/doc/velmora/changelog.Debian.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
# The libraries come from the executable itself; the windowing plugins are named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libc6 qt6-qpa-plugins; do
  tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qx -- "$package" || fail "Depends lacks $package"
done

echo "== desktop-file-validate"
report=$(desktop-file-validate "$root/usr/share/applications/velmora.desktop" 2>&1)
[ -z "$report" ] || { echo "$report"; fail "desktop-file-validate"; }

echo "== appstreamcli validate-tree"
# Checks the metadata and that the desktop entry it launches is in the package. No network: the
# screenshot and home page live at the project's address, which is not served from here.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

echo "== lintian"
lintian --fail-on error,warning "$deb" || fail "lintian"

echo "== the installed program, ended with its Exit button"
"$root/usr/bin/velmora" >"$scratch/velmora.log" 2>&1 &
program_pid=$!

window=
window_up() {
  window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1)
  [ -n "$window" ] || ! kill -0 "$program_pid" 2>/dev/null
}
poll window_up || fail "no window of velmora showed"
[ -n "$window" ] || { cat "$scratch/velmora.log"; fail "velmora ended before its window showed"; }
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
[ "$geometry" = 489x343 ] || fail "the window's client area is $geometry, not 489x343"

# The centre of the Exit button's opaque face, in the window's own pixels.
xdotool mousemove --window "$window" 420 298 click 1 || fail "xdotool could not click"
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
poll ended || fail "velmora did not end after the click on Exit"
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || { cat "$scratch/velmora.log"; fail "velmora ended with status $status"; }
echo "velmora ended with status 0"
