#!/usr/bin/env bash
# Reads a built executable and checks that it carries the hardening of an optimised build:
# position-independent, all relocations read-only after start with immediate binding, the stack
# protector, and fortified library calls. The build's compile commands, the second argument, show
# the fortification even where no call in the program needs a check at run time, which leaves no
# trace in the executable.
set -u
program=$1
compile_commands=$2
source_root=$(cd "$(dirname "$0")/../.." && pwd)
failures=0

expect() {
  local what=$1 found=$2
  if [ -n "$found" ]; then
    echo "ok: $what"
  else
    echo "MISSING: $what"
    failures=$((failures + 1))
  fi
}

expect "position-independent executable" "$(readelf -hW "$program" | grep -E 'Type:[[:space:]]+DYN')"
expect "PIE flag" "$(readelf -dW "$program" | grep -E 'FLAGS_1.*PIE')"
expect "read-only relocations (GNU_RELRO)" "$(readelf -lW "$program" | grep GNU_RELRO)"
expect "immediate binding (BIND_NOW)" "$(readelf -dW "$program" | grep -E 'BIND_NOW|FLAGS_1.*NOW')"
expect "stack protector" "$(readelf --dyn-syms -W "$program" | grep __stack_chk_fail)"

# The commands that compile the program's own sources, and those of them without fortification.
program_sources=$(grep -E '"command": .* -c '"$source_root"'/(runtime|window|solver|app)/' "$compile_commands")
unfortified=$(grep -v -e '-D_FORTIFY_SOURCE=[23]' <<<"$program_sources")
expect "the program's sources compiled" "$program_sources"
expect "fortified library calls (in every source of the program)" "$([ -n "$program_sources" ] && [ -z "$unfortified" ] && echo yes)"
exit $((failures > 0))
