#!/usr/bin/env bash
# Reads the program's sources with Qt's lupdate into a copy of the translation files and fails when
# any file would change: a text new or reworded in the code that no translation has yet, or a
# translation left for a text the code no longer has. Names each such message.
# Usage: check_translations_follow_sources.sh LUPDATE SOURCE_DIR
set -u
lupdate=$1
source_dir=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-lupdate.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

translations=("$source_dir"/window/i18n/*.ts)
if [ ! -f "${translations[0]}" ]; then
  echo "no translation files in $source_dir/window/i18n"
  exit 1
fi
cp "${translations[@]}" "$scratch"/
# Where the texts are marked: the program, the runtime, the handlers and the form's description.
if ! "$lupdate" -silent -locations none -no-sort \
  "$source_dir"/app "$source_dir"/runtime "$source_dir"/solver "$source_dir"/window \
  -ts "$scratch"/*.ts >"$scratch/lupdate.log" 2>&1; then
  echo "lupdate failed:"
  cat "$scratch/lupdate.log"
  exit 1
fi

status=0
for updated in "$scratch"/*.ts; do
  name=$(basename "$updated")
  if cmp -s "$source_dir/window/i18n/$name" "$updated"; then continue; fi
  status=1
  echo "window/i18n/$name does not follow the sources; lupdate would change it:"
  awk '/<context>/ { context = "" }
       /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
       /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
       /<translation type="unfinished"/ { print "  new or reworded in the code, with no translation: " context " / \"" source "\"" }
       /<translation type="(vanished|obsolete)"/ { print "  translated, but no longer in the code: " context " / \"" source "\"" }' "$updated"
  diff -u "$source_dir/window/i18n/$name" "$updated" | sed -n '3,$p' | head -40
done
if [ "$status" -eq 0 ]; then echo "ok: lupdate finds every text of the sources translated in ${#translations[@]} files, and no other"; fi
exit "$status"
