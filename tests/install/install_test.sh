#!/usr/bin/env bash
# Installs the game into a temporary prefix and starts the installed launcher on the display:
# the browser opens, Escape ends the game with status 0, the player's record lives under the
# XDG data home, and nothing under the installed prefix is written.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d /tmp/orlamInstallXXXXXX)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/orlam libexec/orlam/orlam share/orlam/level/pack1 share/orlam/img/accueil.png \
         share/orlam/font/Justus-Bold.ttf share/orlam/postEffect/flip3d.sfx \
         share/applications/orlam.desktop share/icons/hicolor/128x128/apps/orlam.png; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
done
grep -q '^Exec=orlam$' "$prefix/share/applications/orlam.desktop" || fail "desktop entry"
before=$(find "$prefix" -printf '%p %s %T@\n' | sort)

export XDG_DATA_HOME="$work/xdg"
export HOME="$work/home"
"$prefix/bin/orlam" >"$work/out.txt" 2>"$work/err.txt" &
game=$!
window=$(timeout 30 xdotool search --sync --name '^Orlam$' | head -n 1) || fail "no browser window"
sleep 1
xdotool key --window "$window" Escape 2>/dev/null || xdotool key Escape
for _ in $(seq 1 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && { kill "$game"; fail "the game did not end on Escape"; }
wait "$game" || fail "exit status $?: $(cat "$work/err.txt")"

home="$XDG_DATA_HOME/orlam"
[ -f "$home/sav/terminatedLevel.sav" ] || fail "no record in the player's folder"
[ "$(readlink -f "$home/level")" = "$(readlink -f "$prefix/share/orlam/level")" ] || fail "level data not linked"
after=$(find "$prefix" -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the installed files were changed"
echo "installed game started, left with Escape, record in $home"
