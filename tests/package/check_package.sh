#!/usr/bin/env bash
# Builds the Debian package from a build tree, holds it to Debian's and the desktop's checkers,
# unpacks it into a scratch root and runs the velmora found there in the desktop session it is run
# in, ending it as a person would: a left click on Exit.
#
# Usage: in_desktop_session check_package.sh BUILD_DIR
set -uo pipefail
build=$1
[ -n "${DISPLAY:-}" ] || { echo "FAILED: no desktop session to run velmora in (DISPLAY is not set)" >&2; exit 1; }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# The package must take its file times from the commit by itself, not from the caller.
unset SOURCE_DATE_EPOCH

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

# Asks again every tenth of a second until the command succeeds. The limit of two minutes only keeps a
# fault from hanging the run; nothing here is held to a speed.
poll() {
  local tries
  for ((tries = 0; tries < 1200; tries++)); do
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
for file in usr/bin/velmora usr/share/applications/example.velmora.velmora.desktop usr/share/icons/hicolor/scalable/apps/velmora.svg \
  usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/velmora.png \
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
# The faces that write its languages: Latin and Cyrillic, Arabic and Hebrew, Chinese, Japanese and
# Korean.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for package in fonts-liberation fonts-noto-core fonts-noto-cjk; do
  tr ',' '\n' <<<"$recommends" | awk '{ print $1 }' | grep -qx -- "$package" || fail "Recommends lacks $package"
done

# ---- the same commit packs to the same bytes
echo "== packing again gives the same bytes"
# A second apart, so that a time of packing would show in the files' times.
sleep 1.1
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/again" >"$scratch/cpack-again.log" 2>&1 ||
  { cat "$scratch/cpack-again.log"; fail "cpack, the second time"; }
cmp "$deb" "$scratch"/again/velmora_*.deb || fail "two packings of one build differ"
# The members stand sorted by name, whatever order the file system lists them in.
members=$(dpkg-deb --fsys-tarfile "$deb" | tar -t) || fail "cannot list the package's files"
[ "$members" = "$(LC_ALL=C sort <<<"$members")" ] || fail "the package's files do not stand in order"
# They carry the time of the commit, or outside a git checkout that of the newest changelog entry.
commit_time=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) ||
  commit_time=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$source_dir/packaging/changelog" | head -n 1)" +%s)
expected=$(date -u -d "@$commit_time" '+%Y-%m-%d %H:%M:%S')
times=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{ print $4 " " $5 }' | sort -u)
[ "$times" = "$expected" ] || fail "the files' times are not the commit's ($expected): $times"
echo "every file dated $expected"
# ---- end of the reproducibility check

echo "== desktop-file-validate"
report=$(desktop-file-validate "$root/usr/share/applications/example.velmora.velmora.desktop" 2>&1)
[ -z "$report" ] || { echo "$report"; fail "desktop-file-validate"; }

echo "== appstreamcli validate-tree"
# Checks the metadata and that the desktop entry it launches is in the package. No network: the
# screenshot and home page live at the project's address, which is not served from here.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
# The strictest reading of the metadata itself, its translations included, which passes with mere
# notes (a translated summary ending in a full stop is one): none may come but the two that Debian 12's
# appstreamcli gives every such file, that it does not know the .example domain of the component's
# name and not yet the <developer> element.
pedantic=$(appstreamcli validate --pedantic --no-net --no-color "$root/usr/share/metainfo/example.velmora.velmora.metainfo.xml") ||
  { echo "$pedantic"; fail "appstreamcli validate --pedantic"; }
echo "$pedantic"
notes=$(grep -E '^[A-Z]: ' <<<"$pedantic" | grep -Ev ' cid-maybe-not-rdns example\.velmora\.velmora$| unknown-tag developer$')
[ -z "$notes" ] || fail "appstreamcli validate --pedantic notes: $notes"

# ---- the software catalogue
echo "== appstreamcli compose"
# What builds the catalogue that software centres read: it must take the component in, with icons
# of the sizes it caches, and find nothing wrong.
catalogue=$scratch/catalogue
appstreamcli compose --no-net --no-color --print-report=full --result-root="$catalogue" --origin=velmora \
  "$root" >"$scratch/compose.log" 2>&1 || { cat "$scratch/compose.log"; fail "appstreamcli compose"; }
grep -Eq '^ +[EW]: ' "$scratch/compose.log" && { cat "$scratch/compose.log"; fail "appstreamcli compose found faults"; }
zcat "$catalogue"/usr/share/swcatalog/xml/velmora.xml.gz 2>/dev/null | grep -q '<id>example.velmora.velmora</id>' ||
  { cat "$scratch/compose.log"; fail "the catalogue lacks the component"; }
for size in 64 128; do
  icon="$catalogue/usr/share/swcatalog/icons/velmora/${size}x${size}/example.velmora.velmora.png"
  file -b "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size," || fail "the catalogue has no $size px icon"
done
echo "the catalogue holds the component with its icons"
# A software centre shows the catalogue's text in its user's language: every language's summary,
# description and the keywords taken from the desktop entry must have come through.
python3 "$source_dir/tests/package/check_entries.py" --catalogue "$catalogue/usr/share/swcatalog/xml/velmora.xml.gz" \
  "$source_dir/docs/glossary.md" || fail "the catalogue lacks a language"
# ---- end of the catalogue check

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
# Docks match the window to its desktop entry by the window's class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/example.velmora.velmora.desktop")
xdotool search --class "^$wm_class\$" 2>/dev/null | grep -qx "$window" ||
  fail "the window's class is not the desktop entry's StartupWMClass, \"$wm_class\""

# The centre of the Exit button's opaque face, in the window's own pixels.
xdotool mousemove --window "$window" 420 298 click 1 || fail "xdotool could not click"
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
poll ended || fail "velmora did not end after the click on Exit"
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || { cat "$scratch/velmora.log"; fail "velmora ended with status $status"; }
echo "velmora ended with status 0"
