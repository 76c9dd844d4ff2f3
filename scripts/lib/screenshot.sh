#!/usr/bin/env bash
# Starts a program on the display in DISPLAY, waits until its window shows and has painted, saves a
# picture of the whole screen and ends the program.
#
# Usage: in_desktop_session screenshot.sh PROGRAM FILE
set -euo pipefail
program=$1
file=$2

"$program" &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT
tries=0
until xdotool search --onlyvisible --pid "$program_pid" >/dev/null 2>&1; do
  kill -0 "$program_pid" 2>/dev/null || { echo "The program ended before its window appeared." >&2; exit 1; }
  [ $tries -ge 100 ] && { echo "The window did not appear." >&2; exit 1; }
  sleep 0.1
  tries=$((tries + 1))
done
sleep 1 # let the first frame paint
import -window root "$file"
