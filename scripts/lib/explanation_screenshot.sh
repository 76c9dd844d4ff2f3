#!/usr/bin/env bash
# Starts a program on the display in DISPLAY, calculates a quarter past nine (or another time) from
# the keyboard as a person would, asks for the explanation with the help key (F1) and saves a
# picture of the screen's part that holds the window and the explanation. Ends the program.
#
# Usage: in_desktop_session [--screen WxH] explanation_screenshot.sh PROGRAM FILE [LOCALE [SCALE [H:MM]]]
# LOCALE, such as de_DE.UTF-8, is the desktop's language (empty for the program's English); SCALE its
# QT_SCALE_FACTOR; H:MM the time calculated. Further VAR=VALUE settings for the program, such as a
# theme's, may stand in the environment variable PROGRAM_SETTINGS.
set -euo pipefail
program=$1
file=$2
locale=${3:-}
scale=${4:-1}
time=${5:-9:15}
read -r -a settings <<<"${PROGRAM_SETTINGS:-}"

source "$(dirname "$0")/program_window.sh"

if [ -n "$locale" ]; then
  start_program_window "${settings[@]}" LANG="$locale" LC_ALL="$locale" LANGUAGE="${locale%%_*}" QT_SCALE_FACTOR="$scale" "$program"
else
  start_program_window "${settings[@]}" QT_SCALE_FACTOR="$scale" "$program"
fi

calculate_at "${time%%:*}" "$((10#${time##*:}))"
sleep 0.5
xdotool key --window "$window" F1
popup=
popup_up() { popup=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window" | head -n 1) && [ -n "$popup" ]; }
poll popup_up || { echo "No explanation showed." >&2; exit 1; }
sleep 0.5 # let it paint
# The part of the screen that holds both the window, with its frame, and the explanation.
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/W_/')"
eval "$(xdotool getwindowgeometry --shell "$popup" | sed 's/^/P_/')"
left=$(( (W_X < P_X ? W_X : P_X) - 4 )); top=$(( W_Y - 60 < P_Y ? W_Y - 60 : P_Y ))
right=$(( W_X + W_WIDTH > P_X + P_WIDTH ? W_X + W_WIDTH : P_X + P_WIDTH ))
bottom=$(( W_Y + W_HEIGHT > P_Y + P_HEIGHT ? W_Y + W_HEIGHT : P_Y + P_HEIGHT ))
(( left < 0 )) && left=0; (( top < 0 )) && top=0
import -window root -crop "$((right - left + 4))x$((bottom - top + 8))+$left+$top" +repage "$file"
