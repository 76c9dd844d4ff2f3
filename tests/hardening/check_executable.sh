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

# Control-flow protection marks each function as a target of indirect branches where it begins. The
# executable as a whole would say so in a property only if every object linked in carried it, and
# the start files of Debian 12's C library do not, so the program's own code is read instead.
expect "control-flow protection (main begins with endbr64)" \
  "$(objdump -d --no-show-raw-insn --disassemble=main "$program" | grep -A1 '<main>:' | grep endbr64)"

# The commands that compile the program's own sources, and those of them without each flag that
# leaves no trace of its own in the executable: fortification where no call needs a check at run
# time, stack clash protection where no frame is large enough to need a probe.
program_sources=$(grep -E '"command": .* -c '"$source_root"'/(runtime|window|solver|app)/' "$compile_commands")
expect "the program's sources compiled" "$program_sources"
in_every_source() {
  local what=$1 pattern=$2
  expect "$what (in every source of the program)" \
    "$([ -n "$program_sources" ] && ! grep -q -v -e "$pattern" <<<"$program_sources" && echo yes)"
}
in_every_source "fortified library calls" '-D_FORTIFY_SOURCE=[23]'
in_every_source "stack clash protection" '-fstack-clash-protection'
in_every_source "control-flow protection" '-fcf-protection\(=full\)\?\( \|$\)'

# Debian's own checker, as a packager runs it. Two of its checks cannot pass here, and are held
# above instead: fortification, since it looks for checked calls and finds none where no call needs
# a check at run time, and control-flow protection, since it reads the property the C library's
# start files leave out. Stack clash protection it finds only where a frame is large enough to need
# probes, and says "unknown" otherwise, which it does not count as a failure.
if command -v hardening-check >/dev/null; then
  report=$(hardening-check --nofortify --nocfprotection "$program")
  checker_status=$?
  echo "$report"
  expect "hardening-check passes (fortification and control-flow protection aside)" \
    "$([ "$checker_status" -eq 0 ] && echo yes)"
else
  expect "hardening-check (devscripts) installed" ""
fi
exit $((failures > 0))
