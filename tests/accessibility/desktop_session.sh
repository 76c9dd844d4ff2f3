#!/usr/bin/env bash
# Runs a command in a desktop session of its own as a screen reader finds one: an X server, and the
# accessibility bus with its registry, with accessibility switched on for Qt programs. Run it
# inside a session bus of its own (dbus-run-session). Whatever happens, every process started here
# is ended before this script returns.
set -euo pipefail

started=()
cleanup() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do kill "${started[i]}" 2>/dev/null || true; done
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do wait "${started[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
started+=($!)
# Xvfb writes its display number once it accepts clients.
until [ -s "$display_file" ]; do
  kill -0 "${started[0]}" 2>/dev/null || { echo "Xvfb did not start." >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$display_file")"
rm -f "$display_file"
# Go on only once a client can really connect.
tries=0
until xprop -root >/dev/null 2>&1; do
  [ $tries -ge 100 ] && { echo "Xvfb on $DISPLAY takes no clients." >&2; exit 1; }
  sleep 0.1
  tries=$((tries + 1))
done

# The launcher starts the accessibility bus and, at once, the registry on it. It is started here
# rather than by bus activation, so that it is ended with the rest.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
started+=($!)

# What a desktop with a screen reader running tells Qt programs through its settings.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

"$@"
