# Sourced by the screenshot scripts: starting a program on the display in DISPLAY and finding its
# window, as a person would see it come up; the program is ended when the script ends.

# Starts the program, with any VAR=VALUE settings before it, and waits until its window shows:
#     start_program_window [VAR=VALUE ...] PROGRAM
# Leaves the program's process in program_pid and its window in window.
start_program_window() {
  env "$@" &
  program_pid=$!
  trap 'kill "$program_pid" 2>/dev/null || true' EXIT
  window=
  poll window_up || { echo "The window did not appear." >&2; exit 1; }
  sleep 1 # let the first frame paint and the window manager settle the frame
}

# Asks again every tenth of a second, for up to ten seconds, until the command succeeds; stops the
# script if the program has ended meanwhile.
poll() {
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    "$@" && return 0
    kill -0 "$program_pid" 2>/dev/null || { echo "The program ended early." >&2; exit 1; }
    sleep 0.1
  done
  return 1
}

window_up() { window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1) && [ -n "$window" ]; }

# Picks a quarter past nine from the keyboard as a person would (the window opens at ten past ten
# with the focus on the hour list) and calculates with Return.
calculate_quarter_past_nine() { xdotool key --window "$window" Up Tab Down Down Down Down Down Return; }
