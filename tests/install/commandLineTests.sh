#!/usr/bin/env bash
# The game's command line, without a display: --help and --version are answered and anything else
# is refused, all before any window; started outside a data folder, the game says so in one line
# and ends with a non-zero status.
# Usage: commandLineTests.sh GAME
source "$(dirname "$0")/testKit.sh"
game=$(readlink -f "$1")
unset DISPLAY
cd "$work"

# arguments; status; standard output (extended regex, first line; empty: nothing printed);
# standard error (fixed text; empty: nothing printed)
cases=(
    "--help;0;^Usage: orlam \[--help \| --version \| --play CODE\]$;"
    "-h;0;^Usage: orlam;"
    "--version;0;^orlam [0-9]+\.[0-9]+\.[0-9]+$;"
    "--verbose;2;;unexpected argument \"--verbose\""
    "--help extra;2;;unexpected argument \"extra\""
    "level/pack1;2;;unexpected argument \"level/pack1\""
)
for entry in "${cases[@]}"; do
    IFS=";" read -r arguments status out err <<<"$entry"
    # shellcheck disable=SC2086 # the arguments are split on purpose
    "$game" $arguments >out.txt 2>err.txt && got=0 || got=$?
    [ "$got" = "$status" ] || fail "orlam $arguments: status $got, not $status"
    if [ -z "$out" ]; then
        [ ! -s out.txt ] || fail "orlam $arguments printed: $(cat out.txt)"
    else
        head -n 1 out.txt | grep -Eq "$out" || fail "orlam $arguments printed: $(head -n 1 out.txt)"
    fi
    if [ -z "$err" ]; then
        [ ! -s err.txt ] || fail "orlam $arguments complained: $(cat err.txt)"
    else
        grep -qF "$err" err.txt || fail "orlam $arguments: $(cat err.txt)"
    fi
done

# Not a data folder (a folder holding something else): one line naming it and the ways to start.
mkdir notData && touch notData/readme.txt
(cd notData && "$game" >../out.txt 2>../err.txt) && fail "the game played outside a data folder"
[ ! -s out.txt ] || fail "standard output: $(cat out.txt)"
[ "$(wc -l <err.txt)" = 1 ] || fail "not one line: $(cat err.txt)"
grep -qF "$(cd notData && pwd -P)" err.txt || fail "the folder is not named: $(cat err.txt)"
grep -qF "./play" err.txt && grep -qF "orlam" err.txt || fail "no way to start it is given: $(cat err.txt)"
echo "command line answered and the wrong folder refused"
