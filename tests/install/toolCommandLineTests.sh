#!/usr/bin/env bash
# The level maker's tools answer their command line alike: --help on standard output, with status
# 0, lists every option the tool reads and no other; wrong usage, a bad number included, prints
# nothing on standard output, names the problem and gives the usage line on standard error, and
# ends with status 2. Every tool takes any path, one that begins with a dash too, names the level
# file its loader cannot read, and refuses a level file that is a pipe at once.
# Usage: toolCommandLineTests.sh TOOL...   (the built programs, named by their file names)
source "$(dirname "$0")/testKit.sh"
declare -A path
for program in "$@"; do path[$(basename "$program")]=$(readlink -f "$program"); done
cd "$work"

# Runs a tool on the arguments after its name: its output in out.txt and err.txt, its status in got.
run() {
    local tool=$1
    shift
    "${path[$tool]}" "$@" >out.txt 2>err.txt && got=0 || got=$?
}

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
    run "$tool" "$@"
    [ "$got" = 2 ] || fail "$tool $arguments: status $got, not 2: $(cat err.txt)"
    [ ! -s out.txt ] || fail "$tool $arguments printed: $(cat out.txt)"
    grep -q "^usage: $tool " err.txt || fail "$tool $arguments: no usage line: $(cat err.txt)"
    grep -qF -- "$says" err.txt || fail "$tool $arguments: $(cat err.txt), not \"$says\""
done
[ ! -e made ] || fail "a refused run wrote a level"

# A small level that every tool reads, solves and draws: a domino pushed two cells right.
write_level() {
    mkdir -p -- "$1"
    printf '%s\n' '<plateau sizex="32" sizey="32" casex="6" casey="3"/>' \
        '<block type="fixed"><carre x="0" y="0"/><carre x="1" y="0"/><carre x="2" y="0"/><carre x="3" y="0"/>' \
        '<carre x="4" y="0"/><carre x="5" y="0"/><carre x="0" y="1"/><carre x="5" y="1"/><carre x="0" y="2"/>' \
        '<carre x="1" y="2"/><carre x="2" y="2"/><carre x="3" y="2"/><carre x="4" y="2"/><carre x="5" y="2"/></block>' \
        '<block><carre x="1" y="1"><possibleEndPosition x="3" y="1"/></carre></block>' >"$1/level.xml"
}

# Paths that begin with a dash, as they are or after "--", and option values that do; CLI11 once
# took every one of them for an option. tool; arguments; a file the run leaves
write_level -level
write_level --level
dashed=(
    "xmltree;-level/level.xml;"
    "xmltree;-- --level/level.xml;"
    "solver;-level;"
    "solver;--max-states 100 -- --level;"
    "levelcheck;-level --par;"
    "levelcheck;--par -- --level -level;"
    "levelart;-level;-level/snapshot.png"
    "levelart;-- --level;--level/snapshot.png"
    "generate;--from -level --out -made --seconds 1 --threads 1 --candidates 1 --quiet;-made/level.xml"
)
for entry in "${dashed[@]}"; do
    IFS=";" read -r tool arguments leaves <<<"$entry"
    eval "set -- $arguments"
    run "$tool" "$@"
    [ "$got" = 0 ] || fail "$tool $arguments: status $got: $(cat err.txt)"
    [ ! -s err.txt ] || fail "$tool $arguments complained: $(cat err.txt)"
    [ -z "$leaves" ] || [ -e "$leaves" ] || fail "$tool $arguments left no $leaves"
done

# A level file that does not read, and one that reads but makes no board: the message names the
# file, as the checker's findings do. tool; arguments (LEVEL stands for the level folder)
mkdir -p unread refused
printf '<plateau sizex="32"' >unread/level.xml
printf '<plateau sizex="32" sizey="32" casex="1000" casey="3"/>' >refused/level.xml
loaders=(
    "xmltree;LEVEL/level.xml"
    "solver;LEVEL"
    "levelart;LEVEL"
    "levelcheck;LEVEL"
    "generate;--from LEVEL --out made"
)
for level in unread refused; do
    for entry in "${loaders[@]}"; do
        IFS=";" read -r tool arguments <<<"$entry"
        [ "$tool/$level" != xmltree/refused ] || continue  # it reads: only the loader refuses it
        eval "set -- ${arguments//LEVEL/$level}"
        run "$tool" "$@"
        [ "$got" = 1 ] || fail "$tool $* on $level: status $got, not 1: $(cat err.txt)"
        grep -qE "^($tool: )?$level/level.xml:" out.txt err.txt || fail "$tool $* names no file: $(cat out.txt err.txt)"
    done
done

# A level file that is a pipe with no writer: read as a plain file it would be waited on for ever.
# Each tool refuses it at once and says why; "timeout" turns a wait into a failure.
mkdir -p piped
mkfifo piped/level.xml piped.txt
piped=(
    "xmltree;piped/level.xml"
    "solver;piped"
    "levelart;piped"
    "levelcheck;piped"
    "generate;--from piped --out made"
    "generate;piped.txt --out made"
)
for entry in "${piped[@]}"; do
    IFS=";" read -r tool arguments <<<"$entry"
    eval "set -- $arguments"
    timeout 60 "${path[$tool]}" "$@" >out.txt 2>err.txt && got=0 || got=$?
    [ "$got" != 124 ] || fail "$tool $arguments waited on the pipe"
    [ "$got" = 1 ] || fail "$tool $arguments: status $got, not 1: $(cat err.txt)"
    grep -q "piped[^ ]* is not a regular file" out.txt err.txt || fail "$tool $arguments: $(cat out.txt err.txt)"
done
[ ! -e made ] || fail "a refused run wrote a level"
echo "${#listed[@]} tools listed their options and refused ${#wrong[@]} wrong command lines; ${#dashed[@]} runs" \
    "took paths with a dash, ${#loaders[@]} loaders named the file, ${#piped[@]} runs refused a pipe"
