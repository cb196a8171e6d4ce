#!/usr/bin/env bash
# The level maker's tools answer their command line alike: --help on standard output, with status
# 0, lists every option the tool reads and no other; wrong usage, a bad number included, prints
# nothing on standard output, names the problem and gives the usage line on standard error, and
# ends with status 2.
# Usage: toolCommandLineTests.sh TOOL...   (the built programs, named by their file names)
source "$(dirname "$0")/testKit.sh"
declare -A path
for program in "$@"; do path[$(basename "$program")]=$(readlink -f "$program"); done
cd "$work"

# tool; the options its help lists, in their order
listed=(
    "solver;--max-states --moves-only --help"
    "levelcheck;--max-states --par --font --help"
    "generate;--board --wall --piece --from --endless --code --out --seconds --seed --threads --max-states --candidates --cell --quiet --help"
    "levelart;--cover --title --help"
    "xmltree;--help"
    "makeart;--icons --help"
)
for entry in "${listed[@]}"; do
    IFS=";" read -r tool options <<<"$entry"
    [ -n "${path[$tool]:-}" ] || fail "$tool was not given"
    "${path[$tool]}" --help >out.txt 2>err.txt || fail "$tool --help: status $?"
    [ ! -s err.txt ] || fail "$tool --help complained: $(cat err.txt)"
    head -n 1 out.txt | grep -q "^Usage: .*$tool" || fail "$tool --help begins: $(head -n 1 out.txt)"
    # The option lines: two spaces and a dash, after the line "Options:".
    got=$(sed -n '/^Options:$/,/^$/p' out.txt | grep -oE '^  --[a-z-]+' | tr -d ' ' | tr '\n' ' ')
    [ "$got" = "$options " ] || fail "$tool --help lists: $got; expected: $options"
done

# tool; arguments (split by the shell); a text the complaint holds. Every one is wrong usage.
wrong=(
    "solver;;LEVELDIR is required"
    "levelcheck;;PATH is required"
    "generate;;--out is required"
    "levelart;;"
    "xmltree;;FILE is required"
    "makeart;;"
    "solver;level --verbose;--verbose"
    "levelcheck;--verbose level;--verbose"
    "generate;--out made --verbose;--verbose"
    "levelart;level --verbose;--verbose"
    "xmltree;level.xml --verbose;--verbose"
    "makeart;folder --verbose;--verbose"
)
# The shared search bound, read alike by the three tools that search: digits alone, at least 1.
# A sign, a space and an overflow were taken as numbers by some of them before.
for tool in "solver;level" "levelcheck;level" "generate;--out made"; do
    for bound in 0 9z -5 +5 "' 5'" 0x10 1.5 99999999999999999999 "''"; do
        wrong+=("${tool%%;*};${tool#*;} --max-states $bound;--max-states takes")
    done
done
for entry in "${wrong[@]}"; do
    IFS=";" read -r tool arguments says <<<"$entry"
    eval "set -- $arguments"
    "${path[$tool]}" "$@" >out.txt 2>err.txt && got=0 || got=$?
    [ "$got" = 2 ] || fail "$tool $arguments: status $got, not 2: $(cat err.txt)"
    [ ! -s out.txt ] || fail "$tool $arguments printed: $(cat out.txt)"
    grep -q "^usage: $tool " err.txt || fail "$tool $arguments: no usage line: $(cat err.txt)"
    grep -qF -- "$says" err.txt || fail "$tool $arguments: $(cat err.txt), not \"$says\""
done
[ ! -e made ] || fail "a refused run wrote a level"
echo "${#listed[@]} tools listed their options and refused ${#wrong[@]} wrong command lines"
