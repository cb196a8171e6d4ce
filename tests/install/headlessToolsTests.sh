#!/usr/bin/env bash
# The level makers' tools that only read, check and write levels run where there is no display:
# neither they nor any library they load is OpenGL, SFML's graphics or SFML's window.
# Usage: headlessToolsTests.sh PROGRAM...
source "$(dirname "$0")/testKit.sh"
[ $# -gt 0 ] || fail "no program given"

forbidden='(^|[[:space:]/])lib(GL|GLX|GLdispatch|GLU|OpenGL|EGL|GLESv2|sfml-graphics|sfml-window)\.so'
for program in "$@"; do
    [ -x "$program" ] || fail "$program is not a program"
    libraries=$(ldd "$program") || fail "ldd cannot read $program"
    found=$(printf '%s\n' "$libraries" | grep -E "$forbidden" || true)
    [ -z "$found" ] || fail "$(basename "$program") loads graphics or window libraries:
$found"
done
