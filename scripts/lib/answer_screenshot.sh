#!/usr/bin/env bash
# Starts a program on the display in DISPLAY, picks a quarter past nine from the keyboard as a person
# would, calculates, and saves a picture of the window with its frame once the answer shows. Ends
# the program.
#
# Usage: in_desktop_session answer_screenshot.sh PROGRAM FILE
set -euo pipefail
program=$1
file=$2
source "$(dirname "$0")/program_window.sh"

start_program_window "$program"

# The answer's area, empty until the calculation; the window's own pixels as its geometry gives them.
answer_area() { import -window "$window" -crop 377x33+56+224 +repage -format '%k' info:; }
empty_colours=$(answer_area)

calculate_quarter_past_nine
answer_shown() { [ "$(answer_area)" != "$empty_colours" ]; }
poll answer_shown || { echo "No answer showed." >&2; exit 1; }
sleep 0.5 # the button comes up again a moment after the key
import -frame -window "$window" "$file"
