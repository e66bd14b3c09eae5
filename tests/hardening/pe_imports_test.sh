#!/bin/sh
# What a Windows executable loads, and where the loader or its delay-load helper writes, read from
# its headers and sections:
#   pe_imports_test.sh EXECUTABLE OBJDUMP DLL...
# None of the DLLs is in the load-time import table: they are loaded on first use. And no
# delay-load table has its address table or module handle in a read-only section: the helper
# fills those in at the first call, which then faults. Delay-load descriptors are found by their
# shape, since a linker may leave the header's delay-import directory empty.
set -eu

program=$1
objdump=$2
shift 2

fail() {
  printf 'FAILED: %s: %s\n' "$program" "$*" >&2
  exit 1
}

[ -f "$program" ] || fail "no such file"
headers=$("$objdump" -p "$program") || fail "$objdump cannot read it"

imported=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imported" ] || fail "no load-time import table found in $objdump -p"
for dll in "$@"; do
  dll=$(echo "$dll" | tr 'A-Z' 'a-z')
  ! echo "$imported" | grep -qx "$dll" ||
    fail "$dll is in the load-time import table: it is loaded at the program's start"
done

base=$(echo "$headers" | awk '$1 == "ImageBase" {print $2; exit}')
[ -n "$base" ] || fail "no ImageBase in $objdump -p"

# The sections, with their extent and flags, then every byte of their contents.
report=$({
  echo "base $base"
  "$objdump" -h "$program" | awk '
    /^ *[0-9]+ / {name = $2; size = $3; vma = $4; next}
    name != "" {print "section", name, vma, size, (/READONLY/ ? "ro" : "rw"); name = ""}'
  "$objdump" -s "$program"
} | awk '
  function hex(text,    i, value) {
    value = 0
    text = tolower(text)
    for (i = 1; i <= length(text); ++i)
      value = value * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
    return value
  }
  # An address in hex, made of pieces small enough for printf in any awk.
  function address(value,    text) {
    text = ""
    for (; value > 0; value = int(value / 65536)) text = sprintf("%04x", value % 65536) text
    sub(/^0+/, "", text)
    return "0x" text
  }
  function dword(at) {
    return byte[at] + byte[at + 1] * 256 + byte[at + 2] * 65536 + byte[at + 3] * 16777216
  }
  function section_of(rva,    i) {
    for (i = 1; i <= sections; ++i)
      if (rva >= start[i] && rva < end[i]) return i
    return 0
  }
  # The zero-ended name of a DLL at `rva`, or "" when there is none there.
  function dll_name(rva,    text, c, n) {
    text = ""
    for (n = 0; n < 260; ++n) {
      if (!((rva + n) in byte)) return ""
      c = byte[rva + n]
      if (c == 0) break
      if (c < 32 || c > 126) return ""
      text = text sprintf("%c", c)
    }
    return tolower(text) ~ /\.dll$/ ? text : ""
  }
  $1 == "base" {base = hex($2); next}
  $1 == "section" {
    ++sections
    name[sections] = $2
    start[sections] = hex($3) - base
    end[sections] = start[sections] + hex($4)
    readonly[sections] = $5 == "ro"
    next
  }
  # A line of contents: its address, then up to 16 bytes in groups of 4, then their text. Bytes
  # are kept by their address relative to the image, which, unlike an address, awk keeps exact
  # as an array index.
  /^ [0-9a-f]+ / {
    at = hex($1) - base
    digits = substr($0, length($1) + 3, 35)
    gsub(/ /, "", digits)
    for (i = 1; i < length(digits); i += 2) byte[at++] = hex(substr(digits, i, 2))
  }
  END {
    # A descriptor that uses addresses relative to the image (attribute 1): the DLL name, the
    # module handle, the address table and the name table, each in a section of the image.
    for (at in byte) {
      at += 0
      if (at % 4 != 0 || byte[at] != 1 || dword(at) != 1) continue
      dll = dll_name(dword(at + 4))
      if (dll == "") continue
      handle = section_of(dword(at + 8))
      table = section_of(dword(at + 12))
      names = section_of(dword(at + 16))
      if (!handle || !table || !names || dword(at + 12) == 0 || dword(at + 16) == 0) continue
      if (readonly[table])
        printf "the delay-load address table of %s at %s is in read-only %s\n",
          dll, address(base + dword(at + 12)), name[table]
      if (readonly[handle])
        printf "the delay-load module handle of %s at %s is in read-only %s\n",
          dll, address(base + dword(at + 8)), name[handle]
    }
  }')
[ -z "$report" ] ||
  fail "$(echo "$report" | sort -u | sed -e :a -e '$!N;s/\n/; /;ta'): its first call faults there"
