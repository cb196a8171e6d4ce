#!/usr/bin/env bash
# Installs the game into a scratch prefix with the default, relative directories and checks what
# a desktop and a player find there: the layout, the desktop entry and metainfo (validated), the
# icons at their sizes, the tools with their manual pages. Then starts the installed launcher on
# the display: the browser opens, Escape ends the game with status 0, the player's folder lives
# under the XDG data home, and nothing under the installed prefix is written.
# Usage: installTests.sh BUILD_DIR
source "$(dirname "$0")/testKit.sh"
build=$1
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/orlam libexec/orlam/orlam share/orlam/level/pack1 share/orlam/img/accueil.png \
    share/orlam/font/Justus-Bold.ttf share/orlam/postEffect/flip3d.sfx \
    share/applications/orlam.desktop share/metainfo/io.github.orlam.Orlam.metainfo.xml \
    share/doc/orlam/copyright share/doc/orlam/changelog.gz; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
done
grep -q '^Exec=orlam$' "$prefix/share/applications/orlam.desktop" || fail "desktop entry"
desktop-file-validate "$prefix/share/applications/orlam.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.orlam.Orlam.metainfo.xml" ||
    fail "the metainfo does not validate"

for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/orlam.png"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon"
done
# The window shows the same picture as the desktop.
cmp -s "$prefix/share/icons/hicolor/128x128/apps/orlam.png" "$prefix/share/orlam/img/orlam.png" ||
    fail "the window's icon is not the desktop's 128x128 icon"

export XDG_DATA_HOME="$work/xdg"
export HOME="$work/home"
for program in orlam orlam-levelart orlam-levelcheck orlam-solver orlam-xmltree; do
    [ -x "$prefix/bin/$program" ] || fail "$program is not installed"
    [ -s "$prefix/share/man/man6/$program.6.gz" ] || fail "$program has no manual page"
    "$prefix/bin/$program" --help >"$work/help.txt" || fail "$program --help: status $?"
    grep -q "^Usage: .*$program" "$work/help.txt" || fail "$program --help: $(head -n 1 "$work/help.txt")"
done
[ ! -e "$XDG_DATA_HOME/orlam" ] || fail "orlam --help laid out a player's folder"
# The installed checker measures names with the installed font, found above the levels it checks.
"$prefix/bin/orlam-levelcheck" --max-states 1000 "$prefix/share/orlam/level/pack1" >"$work/check.txt" || true
! grep -q "names not measured" "$work/check.txt" || fail "orlam-levelcheck: $(grep "names not measured" "$work/check.txt")"
before=$(find "$prefix" -printf '%p %s %T@\n' | sort)

start_game "$prefix/bin/orlam"
leave_game

player="$XDG_DATA_HOME/orlam"
[ -f "$player/sav/terminatedLevel.sav" ] || fail "no record in the player's folder"
[ -d "$player/level" ] && [ ! -L "$player/level" ] || fail "the player's level folder is not a real folder"
[ "$(readlink -f "$player/level/pack1")" = "$(readlink -f "$prefix/share/orlam/level/pack1")" ] ||
    fail "the shipped pack is not linked"
after=$(find "$prefix" -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the installed files were changed"
echo "installed game started, left with Escape, player's folder in $player"
