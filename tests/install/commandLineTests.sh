#!/usr/bin/env bash
# The game's command line, without a display: --help and --version are answered and anything else
# is refused, all before any window; started outside a data folder, the game says so in one line
# and ends with a non-zero status, and in one without a display that can be opened, it says it
# needs one and ends with status 1 instead of aborting.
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
    "--play;2;;takes a level code such as E-4821; see"
    "--play nonsense;2;;takes a level code such as E-4821, not \"nonsense\""
    "--play E-1 extra;2;;unexpected argument \"extra\""
    "--play nonsense extra;2;;not \"nonsense\""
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

# No display: unset, or naming one that no server holds. The data folder is a real one, so that
# nothing but the display stops the game.
mkdir -p data/level data/img
free=2000
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
for display in "" ":$free"; do
    for arguments in "" "--play E-4821"; do
        # shellcheck disable=SC2086 # the arguments are split on purpose
        (
            cd data
            [ -z "$display" ] || export DISPLAY=$display
            "$game" $arguments >../out.txt 2>../err.txt
        ) && got=0 || got=$?
        what="orlam $arguments with DISPLAY ${display:-unset}"
        [ "$got" = 1 ] || fail "$what: status $got, not 1: $(cat err.txt)"
        [ ! -s out.txt ] || fail "$what printed: $(cat out.txt)"
        [ "$(wc -l <err.txt)" = 1 ] || fail "$what: not one line: $(cat err.txt)"
        grep -qF "no display could be opened" err.txt && grep -qF "xvfb-run -a" err.txt ||
            fail "$what: no word of the display or of xvfb-run: $(cat err.txt)"
        [ -n "$display" ] || grep -qF "DISPLAY is not set" err.txt || fail "$what: $(cat err.txt)"
        [ -z "$display" ] || grep -qF "DISPLAY is \"$display\"" err.txt || fail "$what: $(cat err.txt)"
    done
done
echo "command line answered, the wrong folder refused and a missing display said"
