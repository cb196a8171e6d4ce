#!/usr/bin/env bash
# The game's windows carry img/orlam.png of the data folder as their icon (_NET_WM_ICON), pixel
# for pixel. A data folder without img/ still plays, with no icon.
# Usage: windowIconTests.sh GAME DATA_DIR
source "$(dirname "$0")/testKit.sh"
game=$(readlink -f "$1")
"$(dirname "$0")/../../scripts/lay-data.sh" "$2" "$work/game"

# The icon property as one number per line: width, height, then ARGB pixels row by row.
shown_icon() { xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*=//' | tr -d ' ' | tr ',' '\n'; }
picture_icon() {
    identify -format '%w\n%h\n' "$1"
    convert "$1" -depth 8 RGBA:- | od -An -v -tu1 -w4 | awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}

cd "$work/game"
start_game "$game"
cmp -s <(shown_icon) <(picture_icon img/orlam.png) ||
    fail "the window's icon is not img/orlam.png: $(shown_icon | head -n 2 | tr '\n' ' ')"
leave_game

rm -rf img
start_game "$game"
xprop -id "$window" _NET_WM_ICON | grep -q "not found" || fail "an icon without img/orlam.png"
leave_game
grep -q "not a data folder" "$work/err.txt" && fail "a folder with level/ only was refused"
echo "the window's icon is img/orlam.png, and the game plays without it"
