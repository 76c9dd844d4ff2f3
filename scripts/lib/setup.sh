# Shared set-up for the project's scripts: installs the Debian packages that are missing and builds
# a preset. Sourced, not run.

# What building the program and its tests needs.
build_packages=(
  g++ cmake ninja-build pkg-config
  # the compiler cache, from which a second build of the same sources takes its objects
  ccache
  qt6-base-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools
  libgif-dev libjpeg-dev libpng-dev zlib1g-dev libfreetype-dev
  libgtest-dev libgmock-dev librsvg2-bin
  fonts-liberation
  # the real-window tests' hand on the X server (XTEST) and their eye for a window's paint (DAMAGE)
  libx11-dev libxtst-dev libxdamage-dev
  # whether the faces of a language's script are installed, asked before the window speaks it
  libfontconfig-dev
  # the picture generator's shaping of the other languages' button words, and the faces of their
  # scripts that Liberation Sans lacks (Arabic, Hebrew, Chinese, Japanese, Korean)
  libharfbuzz-dev fonts-noto-core fonts-noto-cjk
)

# What the tests need beyond the build: every locale, so that the German one a test writes numbers
# under is there on any machine, and Debian's hardening checker (in devscripts) for the executable.
test_packages=(locales-all devscripts)

# What the static checks need.
lint_packages=(clang-format-19 clang-tidy-22 cppcheck)

# What a desktop session of one's own (tools/desktop_session) runs: an X server and a window manager.
desktop_session_packages=(xvfb openbox)

# What showing the window without a display of one's own needs: a desktop session, a way to find the
# window on it, and a screenshot.
virtual_display_packages=("${desktop_session_packages[@]}" xdotool imagemagick)

# What meeting the real window as a screen reader does needs: a desktop session, the accessibility
# bus and its registry, a session bus to find it on, Debian's Python bindings to drive it, and Orca,
# the screen reader whose speech the tests read.
accessibility_packages=("${desktop_session_packages[@]}" at-spi2-core dbus-daemon python3-pyatspi orca)

# What meeting the window on desktops set up as users set theirs up needs: the GTK theme bridge
# for dark and high-contrast themes, a headless Wayland compositor with XWayland and Qt's
# Wayland platform for Wayland sessions, a clipboard tool to paste what the window copies, and the
# session bus's autolauncher, which a desktop without a session bus must not see the program start,
# and the keyboard layout's switch, for a French keyboard.
desktop_packages=(qt6-gtk-platformtheme weston xwayland qt6-wayland xclip dbus-x11 x11-xkb-utils)

# What building the Debian package and its test need: the dependency lookup (dpkg-shlibdeps reads
# the executable through file), Debian's and the desktop's checkers, the catalogue builder, git for
# the commit's time, Python to hold the entries' translations to the glossary, and a desktop session
# to run it in with a hand to click.
package_packages=(dpkg-dev file lintian desktop-file-utils appstream appstream-compose git python3
  "${desktop_session_packages[@]}" xdotool)

# What the benchmarks in bench/ need: Google Benchmark, and for the start-up benchmark a desktop
# session with a session bus, the X DAMAGE headers, and callgrind.
bench_packages=(libbenchmark-dev libx11-dev libxdamage-dev "${desktop_session_packages[@]}" dbus-daemon valgrind)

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

# The compiler cache holds its objects for every checkout on the machine: paths under a checkout are
# read relative to it and the folder a compile runs in is left out, so another clone of the same
# commit finds them; a file whose compile names the checkout's path (as the tests name the program
# and the pictures they run) is compiled afresh in each. The dependencies come from the compiler's
# own list rather than a second pass of the preprocessor, which a build with an empty cache would pay
# for every file. Precompiled headers are cached too, which needs ccache told that it cannot see the
# macros and times such a header holds, and that a header the build has just written may be read.
export CCACHE_BASEDIR=$PWD
export CCACHE_NOHASHDIR=1
export CCACHE_DEPEND=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

build_preset() {
  local preset=$1
  shift
  # A build folder that an older checkout configured for make is configured afresh for Ninja.
  local cache=build/$preset/CMakeCache.txt
  if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    rm -rf "build/$preset"
  fi
  cmake --preset "$preset" -D CMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" "$@"
}
