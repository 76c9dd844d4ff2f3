# Shared set-up for the project's scripts: installs the Debian packages that are missing and builds
# a preset. Sourced, not run.

# What building the program and its tests needs.
build_packages=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev
  libgif-dev libjpeg-dev libfreetype-dev
  libgtest-dev libgmock-dev
  fonts-liberation
  libx11-dev libxtst-dev
)

# What the static checks need.
lint_packages=(clang-format-19 clang-tidy-19 cppcheck)

# What showing the window without a display of one's own needs.
virtual_display_packages=(xvfb xauth openbox imagemagick x11-utils)

# What meeting the real window as a screen reader does needs: the accessibility bus and its
# registry, a session bus to find it on, and Debian's Python bindings to drive it.
accessibility_packages=(at-spi2-core dbus-daemon python3-pyatspi)

# What meeting the window on desktops set up as users set theirs up needs: the GTK theme bridge
# for dark and high-contrast themes, and a headless Wayland compositor with XWayland and Qt's
# Wayland platform for Wayland sessions.
desktop_packages=(qt6-gtk-platformtheme weston xwayland qt6-wayland)

# What building the Debian package and its test need: the dependency lookup (dpkg-shlibdeps reads
# the executable through file), Debian's and the desktop's checkers, and a display to run it on.
package_packages=(dpkg-dev file lintian desktop-file-utils appstream xvfb xdotool)

# What the benchmarks in bench/ need: Google Benchmark, and for the start-up benchmark a desktop
# session of its own (Xvfb, openbox, a session bus), the X DAMAGE headers, and callgrind.
bench_packages=(libbenchmark-dev libx11-dev libxdamage-dev xvfb openbox dbus-daemon valgrind)

missing_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
  done
}

ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing ${missing[*]}" >&2
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing packages needs root or sudo." >&2; return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

build_preset() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" "$@"
}

# Starts Xvfb on a free display, with a window manager, and sets DISPLAY. The caller stops them
# with stop_virtual_display.
start_virtual_display() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  virtual_display_pid=$!
  local tries=0
  until [ -s "$display_file" ] || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
  [ -s "$display_file" ] || { echo "Xvfb did not start." >&2; return 1; }
  export DISPLAY=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
  openbox >/dev/null 2>&1 &
  window_manager_pid=$!
  # openbox names itself on the root window a moment before it takes windows in hand, and a window
  # mapped in between is lost; so wait for the name, then a little longer.
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ $tries -ge 100 ] && { echo "The window manager did not start." >&2; return 1; }
    sleep 0.1
    tries=$((tries + 1))
  done
  sleep 0.5
}

stop_virtual_display() {
  kill "${window_manager_pid:-}" "${virtual_display_pid:-}" 2>/dev/null || true
  wait "${window_manager_pid:-}" "${virtual_display_pid:-}" 2>/dev/null || true
}
