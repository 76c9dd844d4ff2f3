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

# Picks a time from the keyboard as a person would (the window opens at ten past ten with the focus
# on the hour list), moving each list by as many items as it takes, and calculates with Return:
#     calculate_at HOUR MINUTE
calculate_at() {
  local keys=() step
  for ((step = 10; step < $1; step++)); do keys+=(Down); done
  for ((step = 10; step > $1; step--)); do keys+=(Up); done
  keys+=(Tab)
  for ((step = 10; step < $2; step++)); do keys+=(Down); done
  for ((step = 10; step > $2; step--)); do keys+=(Up); done
  xdotool key --window "$window" "${keys[@]}" Return
}

calculate_quarter_past_nine() { calculate_at 9 15; }
