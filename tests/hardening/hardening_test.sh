#!/bin/sh
# The defences of a built executable, read from its headers as lintian and a loader see them.
#   hardening_test.sh elf EXECUTABLE            PIE, full RELRO, non-executable stack, stack
#                                               protector, checked functions, control-flow
#                                               protection (x86-64)
#   hardening_test.sh pe EXECUTABLE OBJDUMP     dynamic base with the relocations it needs,
#                                               high-entropy VA, NX compatibility, no section both
#                                               writable and executable
set -eu

fail() {
  printf 'FAILED: %s: %s\n' "$program" "$*" >&2
  exit 1
}

check_elf() {
  readelf -hW "$program" | grep -q 'Type:.*DYN' || fail "not position-independent (type is not DYN)"
  dynamic=$(readelf -dW "$program")
  echo "$dynamic" | grep -q 'FLAGS_1.*PIE' || fail "not a PIE (no PIE in FLAGS_1)"
  readelf -lW "$program" | grep -q GNU_RELRO || fail "no RELRO segment"
  echo "$dynamic" | grep -Eq 'BIND_NOW|FLAGS_1.* NOW' || fail "partial RELRO only (no BIND_NOW)"
  # Without a GNU_STACK header the loader makes the stack executable; with one, its flags say.
  stack=$(readelf -lW "$program" | grep GNU_STACK) || fail "no GNU_STACK header: executable stack"
  echo "$stack" | grep -Eq ' RWE? ' || fail "unreadable GNU_STACK header: $stack"
  echo "$stack" | grep -q ' RWE ' && fail "executable stack (GNU_STACK is RWE)"
  symbols=$(readelf -sW --dyn-syms "$program")
  echo "$symbols" | grep -q '__stack_chk_fail' ||
    fail "no stack protector (__stack_chk_fail unused)"
  echo "$symbols" | grep -Eq ' __[a-z0-9_]+_chk(@|$)' ||
    fail "no checked function (__*_chk) called: built without _FORTIFY_SOURCE"
  # The property note would say IBT and SHSTK only if every object linked had them, and Debian's
  # C library start files do not; the landing pads -fcf-protection puts at the start of functions
  # show it instead. The start files bring a couple of their own.
  pads=$(objdump -d --no-show-raw-insn "$program" | grep -c endbr64 || true)
  [ "$pads" -ge 50 ] || fail "no control-flow protection (only $pads endbr64 landing pads)"
}

check_pe() {
  characteristics=$("$objdump" -p "$program" | sed -n '/^DllCharacteristics/,/^[A-Z]/p')
  for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    echo "$characteristics" | grep -q "$flag" || fail "no $flag in DllCharacteristics"
  done
  sections=$("$objdump" -h "$program")
  # DYNAMIC_BASE moves the image only where its relocations say how; without them the loader
  # keeps it at its preferred base.
  echo "$sections" | grep -Eq '^ *[0-9]+ \.reloc ' ||
    fail "no .reloc section: the image cannot move"
  # Each section's flags follow its line; CODE without READONLY is writable and executable.
  wx=$(echo "$sections" | awk '/^ *[0-9]+ /{name=$2} /CODE/ && !/READONLY/{print name}')
  [ -z "$wx" ] || fail "sections both writable and executable: $wx"
}

kind=$1
program=$2
objdump=${3:-objdump}
[ -f "$program" ] || fail "no such file"
case "$kind" in
  elf) check_elf ;;
  pe) check_pe ;;
  *) fail "unknown kind $kind" ;;
esac
