#!/usr/bin/env bash
# Starts a program on the display in DISPLAY, picks a quarter past nine from the keyboard as a person
# would (the window opens at ten past ten with the focus on the hour list), calculates, and saves a
# picture of the window with its frame once the answer shows. Ends the program.
#
# Usage: in_desktop_session answer_screenshot.sh PROGRAM FILE
set -euo pipefail
program=$1
file=$2

"$program" &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT

# Asks again every tenth of a second, for up to ten seconds, until the command succeeds.
poll() {
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    "$@" && return 0
    kill -0 "$program_pid" 2>/dev/null || { echo "The program ended early." >&2; exit 1; }
    sleep 0.1
  done
  return 1
}

window=
window_up() { window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1) && [ -n "$window" ]; }
poll window_up || { echo "The window did not appear." >&2; exit 1; }
sleep 1 # let the first frame paint and the window manager settle the frame

# The answer's area, empty until the calculation; the window's own pixels as its geometry gives them.
answer_area() { import -window "$window" -crop 377x33+56+224 +repage -format '%k' info:; }
empty_colours=$(answer_area)

xdotool key --window "$window" Up Tab Down Down Down Down Down Return
answer_shown() { [ "$(answer_area)" != "$empty_colours" ]; }
poll answer_shown || { echo "No answer showed." >&2; exit 1; }
sleep 0.5 # the button comes up again a moment after the key
import -frame -window "$window" "$file"
