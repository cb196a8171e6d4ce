#!/usr/bin/env bash
# Measures what the game costs while the player does nothing: the processor time of the whole
# game (its drawing threads included) over a stretch of seconds, in the browser and then in the
# largest shipped level, on the display in DISPLAY. Prints a Markdown table.
# Usage: scripts/idleCost.sh <game binary> <data folder> [seconds, 20 by default]
set -euo pipefail
binary=$(realpath "$1")
data=$(realpath "$2")
seconds=${3:-20}
level_pack=pack6-Machine
level_name=5-Boulevard

tree=$(mktemp -d)
game_pid=""
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
    rm -rf "$tree"
}
trap cleanup EXIT
cp -r "$data"/. "$tree"
rm -rf "$tree/sav" && mkdir "$tree/sav"  # a first run: no settings, no record

ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
# The window with this title and size, once it is shown (about 30 s at most).
wait_window() {
    local i id
    for i in $(seq 1 100); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $2\$"; then echo "$id"; return 0; fi
        done
        sleep 0.2
    done
    echo "idleCost: no $1 window of $2" >&2
    return 1
}
# Percent of one core over the stretch.
idle_percent() {
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

cd "$tree"
"$binary" >/dev/null 2>&1 &
game_pid=$!
browser=$(wait_window Orlam 640x480)
xdotool mousemove 0 0  # the pointer away from the window: nothing hovered
# The pack row's spring comes to rest in float steps that go on shifting the row by a pixel for
# a while after it looks still: those frames are drawn, as they differ.
sleep 45
browser_cost=$(idle_percent)

# To the pack of the level: the arrows, one pack at a time, then a click on the level's line.
packs=$(ls -1 level | LC_ALL=C sort)
index=$(printf '%s\n' "$packs" | grep -n -x "$level_pack" | cut -d: -f1)
xdotool windowactivate --sync "$browser" 2>/dev/null || xdotool windowfocus --sync "$browser"
# The browser reads the arrow keys' state once a frame: each is held across a few frames.
for _ in $(seq 2 "$index"); do xdotool keydown Right sleep 0.1 keyup Right; sleep 1; done
line=$(ls -1 "level/$level_pack" | grep -v "\." | LC_ALL=C sort | grep -n -x "$level_name" | cut -d: -f1)
xdotool mousemove --window "$browser" 100 $((250 + 30 * (line - 1) + 15)) click 1
board() { grep -o "$1=\"[0-9]*\"" "level/$level_pack/$level_name/level.xml" | head -n1 | tr -dc '0-9'; }
level_window="$(($(board casex) * $(board sizex)))x$(($(board casey) * $(board sizey)))"
wait_window Orlam "$level_window" >/dev/null
xdotool mousemove 0 0
sleep 10  # the level's par search, on a thread of its own, ends first
level_cost=$(idle_percent)

# The goal beside each figure: under 0.2 % of one core.
verdict() { awk -v p="$1" 'BEGIN { print (p < 0.2 ? "**met**" : "**missed**") }'; }
echo "| Screen, left alone for $seconds s | Window | Processor time, percent of one core | Under 0.2 % |"
echo "|---|---|---|---|"
echo "| The browser | 640x480 | $browser_cost | $(verdict "$browser_cost") |"
echo "| The level $level_pack/$level_name | $level_window | $level_cost | $(verdict "$level_cost") |"
