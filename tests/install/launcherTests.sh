#!/usr/bin/env bash
# The launcher's work on the player's folder, with the game replaced by a stub that records
# where it was started: HOME unset, a relative XDG_DATA_HOME, the player's own packs beside the
# shipped ones, packs added to and removed from the installation, the layout of earlier versions,
# and a record that stays the player's. Before the stub, the real game started through the
# launcher without a display.
# Usage: launcherTests.sh BUILD_DIR
source "$(dirname "$0")/testKit.sh"
build=$1
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
shipped="$prefix/share/orlam/level"

# The real game first: without a display, the path through the launcher ends as the game does, in
# one line that names xvfb-run and a status the manual lists.
for arguments in "" "--play E-4821"; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    env -i PATH="$PATH" XDG_DATA_HOME="$work/noDisplay" "$prefix/bin/orlam" $arguments >"$work/out.txt" \
        2>"$work/err.txt" && status=0 || status=$?
    [ "$status" = 1 ] || fail "orlam $arguments without a display: status $status: $(cat "$work/err.txt")"
    [ "$(wc -l <"$work/err.txt")" = 1 ] && grep -qF "xvfb-run -a" "$work/err.txt" ||
        fail "orlam $arguments without a display said: $(cat "$work/err.txt")"
done
rm -rf "$work/noDisplay"

cat >"$prefix/libexec/orlam/orlam" <<'STUB'
#!/bin/sh
pwd -P >"$STUB_RECORD"
STUB
export STUB_RECORD="$work/startedIn"

# launch [env assignments...]: runs the launcher with a clean environment plus the assignments.
launch() {
    rm -f "$STUB_RECORD"
    env -i PATH="$PATH" STUB_RECORD="$STUB_RECORD" "$@" "$prefix/bin/orlam" 2>"$work/err.txt" ||
        fail "launcher status $?: $(cat "$work/err.txt")"
    [ -f "$STUB_RECORD" ] || fail "the game was not started"
}
linked() { [ -L "$1" ] && [ "$(readlink -f "$1")" = "$(readlink -f "$2")" ]; }

# HOME unset: XDG_DATA_HOME alone is enough.
launch XDG_DATA_HOME="$work/xdg"
player="$work/xdg/orlam"
[ "$(cat "$STUB_RECORD")" = "$(cd "$player" && pwd -P)" ] || fail "the game did not start in $player"
[ -d "$player/level" ] && [ ! -L "$player/level" ] || fail "level/ is not a real folder"
for pack in "$shipped"/*; do
    linked "$player/level/$(basename "$pack")" "$pack" || fail "$(basename "$pack") is not linked"
done
for part in img font postEffect; do linked "$player/$part" "$prefix/share/orlam/$part" || fail "$part"; done
[ -f "$player/sav/terminatedLevel.sav" ] && [ ! -s "$player/sav/terminatedLevel.sav" ] || fail "no empty record"

# The player's own pack, a pack of the player's own under a shipped name, and a record; then the
# installation gains pack5 and loses pack4.
mkdir -p "$player/level/myPack/1-Mine"
echo '<plateau casex="3" casey="3"/>' >"$player/level/myPack/1-Mine/level.xml"
rm "$player/level/pack2-Shapes" && mkdir -p "$player/level/pack2-Shapes/1-Mine"
echo "level/pack1/1-Drag" >"$player/sav/terminatedLevel.sav"
cp -R "$shipped/pack1" "$shipped/pack5"
rm -rf "$shipped/pack4-Traffic"
launch XDG_DATA_HOME="$work/xdg" HOME="$work/home"
[ -f "$player/level/myPack/1-Mine/level.xml" ] || fail "the player's own pack was not kept"
[ -d "$player/level/pack2-Shapes/1-Mine" ] && [ ! -L "$player/level/pack2-Shapes" ] || fail "the player's pack2 was replaced"
linked "$player/level/pack5" "$shipped/pack5" || fail "a newly shipped pack does not appear"
[ ! -e "$player/level/pack4-Traffic" ] && [ ! -L "$player/level/pack4-Traffic" ] || fail "a pack no longer shipped is still listed"
[ "$(cat "$player/sav/terminatedLevel.sav")" = "level/pack1/1-Drag" ] || fail "the record was not kept"

# Earlier versions linked the whole level folder; a relative XDG_DATA_HOME is ignored.
home="$work/oldHome"
old="$home/.local/share/orlam"
mkdir -p "$old/sav"
ln -s "$shipped" "$old/level"
echo "level/pack3/1-Drag" >"$old/sav/terminatedLevel.sav"
launch HOME="$home" XDG_DATA_HOME=relative/path
[ "$(cat "$STUB_RECORD")" = "$(cd "$old" && pwd -P)" ] || fail "a relative XDG_DATA_HOME was used"
[ -d "$old/level" ] && [ ! -L "$old/level" ] || fail "the old linked level folder was kept"
linked "$old/level/pack1" "$shipped/pack1" || fail "pack1 is not linked in the old layout"
[ -f "$shipped/pack1/1-Drag/level.xml" ] || fail "the shipped levels were removed with the old link"
[ "$(cat "$old/sav/terminatedLevel.sav")" = "level/pack3/1-Drag" ] || fail "the old record was not kept"

# Neither HOME nor XDG_DATA_HOME: the account's home from the system is tried (nobody's cannot
# be written, which the message shows).
chmod 755 "$work"
if setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH="$PATH" STUB_RECORD="$STUB_RECORD" \
    "$prefix/bin/orlam" 2>"$work/err.txt"; then
    fail "nobody could lay out a folder in $(getent passwd nobody | cut -d: -f6)"
fi
grep -q "$(getent passwd nobody | cut -d: -f6)" "$work/err.txt" || fail "the system's home was not tried: $(cat "$work/err.txt")"
echo "the launcher laid out the player's folder in every case"
