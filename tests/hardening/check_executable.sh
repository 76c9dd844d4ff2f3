#!/usr/bin/env bash
# Reads a built executable and checks that it carries the hardening of an optimised build:
# position-independent, all relocations read-only after start with immediate binding, the stack
# protector, and fortified library calls.
set -u
program=$1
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
expect "fortified library calls" "$(readelf --dyn-syms -W "$program" | grep -E '__[a-z_]+_chk@' | grep -v __stack_chk_fail)"
exit $((failures > 0))
