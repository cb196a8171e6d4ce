#!/usr/bin/env bash
# Takes the README's pictures from the real game on a private Xvfb display: the browser with a
# level's preview, a level while a block is dragged, a transition as the level is left, and the
# level again with its info strip shown after a few moves, and a level's help card with its rules.
# Usage: scripts/screenshots.sh   (writes docs/images/browser.png, level.png, transition.png, strip.png,
# rules.png)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/deps.sh
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target orlam solver >/dev/null

work=$(mktemp -d /tmp/orlamShotsXXXXXX)
source scripts/xvfb.sh
start_xvfb
trap 'stop_xvfb; rm -rf "$work"' EXIT
scripts/lay-data.sh data "$work"
: > "$work/sav/terminatedLevel.sav"
mkdir -p docs/images

level=Tessarin
line=$(ls data/level/pack1 | grep -v '\.' | LC_ALL=C sort | grep -n -x "$level" | cut -d: -f1)
line=$((line - 1))
first_drag=$("$build/tools/solver/solver" "data/level/pack1/$level" | grep -m1 '^block ')
xml="data/level/pack1/$level/level.xml"
# A whole-number attribute of the level's board, or its default.
board_value() { local v; v=$(grep -o "$1=\"[0-9]*\"" "$xml" | head -n 1 | grep -o '[0-9][0-9]*'); echo "${v:-$2}"; }
sizex=$(board_value sizex 32) sizey=$(board_value sizey 32)
casex=$(board_value casex 10) casey=$(board_value casey 10)
escape=$(sed -n 's/.*<escapeEffect[^>]*predefined="\([A-Za-z0-9]*\)".*/\1/p' "data/level/pack1/$level/level.xml")

(cd "$work" && exec "$root/$build/orlam" >/dev/null 2>&1) &
game=$!

# Waits for the game's window of the given size and prints its left and top.
window_at() {
    local size=$1 id geometry
    for _ in $(seq 1 100); do
        for id in $(xdotool search --name '^Orlam$' 2>/dev/null); do
            geometry=$(xdotool getwindowgeometry "$id" 2>/dev/null) || continue
            if echo "$geometry" | grep -q "Geometry: $size"; then
                echo "$geometry" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'
                return 0
            fi
        done
        sleep 0.2
    done
    echo "no window of size $size" >&2
    return 1
}

read -r bx by < <(window_at 640x480)
sleep 3
xdotool mousemove $((bx + 140)) $((by + 250 + 30 * line + 15))
sleep 3
import -window root -crop "640x480+$bx+$by" +repage docs/images/browser.png

xdotool mousedown 1 sleep 0.2 mouseup 1
width=$((casex * sizex)) height=$((casey * sizey))
read -r lx ly < <(window_at "${width}x${height}")
sleep 1

# Hold the first block of the solution halfway through its first move.
read -r column row way <<<"$(echo "$first_drag" | sed -n 's/.*(cell \([0-9-]*\),\([0-9-]*\)): \([a-z]*\).*/\1 \2 \3/p')"
fx=$((lx + column * sizex + sizex / 2)) fy=$((ly + row * sizey + sizey / 2))
case $way in right) dx=1 dy=0 ;; left) dx=-1 dy=0 ;; down) dx=0 dy=1 ;; *) dx=0 dy=-1 ;; esac
xdotool mousemove "$fx" "$fy" sleep 0.3 mousedown 1 sleep 0.3 \
    mousemove $((fx + dx * sizex / 2)) $((fy + dy * sizey / 2)) sleep 0.6
import -window root -crop "${width}x${height}+$lx+$ly" +repage docs/images/level.png
xdotool mouseup 1
sleep 0.5

xdotool key Escape
case $escape in flip3d) sleep 0.3 ;; cursorWave) sleep 0.5 ;; *) sleep 1.2 ;; esac
import -window root -crop "${width}x${height}+$lx+$ly" +repage docs/images/transition.png

# The same level again: its solution's first drags, then Tab shows the strip.
read -r bx by < <(window_at 640x480)
sleep 3
xdotool mousemove $((bx + 140)) $((by + 250 + 30 * line + 15)) sleep 0.5 mousedown 1 sleep 0.2 mouseup 1
read -r lx ly < <(window_at "${width}x${height}")
sleep 1
"$build/tools/solver/solver" "data/level/pack1/$level" | grep '^block ' | head -n 2 | while read -r drag; do
    read -r column row way cells <<<"$(echo "$drag" | sed -n 's/.*(cell \([0-9-]*\),\([0-9-]*\)): \([a-z]*\) \([0-9]*\).*/\1 \2 \3 \4/p')"
    fx=$((lx + column * sizex + sizex / 2)) fy=$((ly + row * sizey + sizey / 2))
    case $way in right) dx=1 dy=0 ;; left) dx=-1 dy=0 ;; down) dx=0 dy=1 ;; *) dx=0 dy=-1 ;; esac
    xdotool mousemove "$fx" "$fy" sleep 0.3 mousedown 1 sleep 0.3 \
        mousemove $((fx + dx * cells * sizex)) $((fy + dy * cells * sizey)) sleep 0.8 mouseup 1 sleep 0.4
done
xdotool mousemove $((lx + width - 2)) $((ly + 2)) key Tab sleep 2
import -window root -crop "${width}x${height}+$lx+$ly" +repage docs/images/strip.png
# Tab again: the game remembers the strip, and the pictures after this one are taken without it.
xdotool key Tab sleep 0.5 key Escape

# The help card of a level with walls, blocks, striped ghosts and a gate: its rules.
read -r bx by < <(window_at 640x480)
sleep 1
xdotool mousemove $((bx + 320)) $((by + 120)) keydown Right sleep 0.2 keyup Right sleep 2.5 \
    keydown Right sleep 0.2 keyup Right sleep 2.5
line=$(ls data/level/pack3-Ghosts | grep -v '\.' | LC_ALL=C sort | grep -n -x 4-Twogates | cut -d: -f1)
xdotool mousemove $((bx + 140)) $((by + 250 + 30 * (line - 1) + 15)) sleep 1 mousedown 1 sleep 0.2 mouseup 1
read -r lx ly < <(window_at 512x384)
sleep 1.5
xdotool mousemove $((lx + 500)) $((ly + 5)) key F1 sleep 1
import -window root -crop "512x384+$lx+$ly" +repage docs/images/rules.png
xdotool key Escape sleep 0.5 key Escape

window_at 640x480 >/dev/null
xdotool key Escape
wait "$game"
echo "pictures written to docs/images"
