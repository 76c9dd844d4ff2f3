#!/usr/bin/env bash
# Runs a command as a screen reader finds a desktop session: with the accessibility bus and its
# registry, and with accessibility switched on for Qt programs. Run it inside a desktop session with
# a session bus (in_desktop_session --session-bus). Whatever happens, the bus is ended before this
# script returns.
set -euo pipefail

# The launcher starts the accessibility bus and, at once, the registry on it. It is started here
# rather than by bus activation, so that it is ended with the rest.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true; wait "$launcher" 2>/dev/null || true' EXIT

# What a desktop with a screen reader running tells Qt programs through its settings.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

"$@"
