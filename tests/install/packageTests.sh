#!/usr/bin/env bash
# The Debian package built by scripts/package.sh (absolute install directories, as Debian lays out
# games), unpacked into a scratch root: its fields, the layout a desktop and man expect, the
# metadata validated in place, one version everywhere, and the unpacked launcher starting the game
# on the display from wherever the root lies.
# Usage: packageTests.sh PACKAGE_BUILD_DIR
source "$(dirname "$0")/testKit.sh"
debs=("$1"/package/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "not one package in $1/package: ${debs[*]}"
deb=${debs[0]}
root="$work/root"
dpkg -x "$deb" "$root"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orlam ] && [ "$(field Section)" = games ] || fail "package or section"
for needed in libc6 libsfml-graphics2.5 libsfml-window2.5; do
    field Depends | grep -q "\b$needed\b" || fail "no dependency on $needed: $(field Depends)"
done

for f in usr/games/orlam usr/games/orlam-levelart usr/games/orlam-levelcheck usr/games/orlam-solver usr/games/orlam-xmltree \
    usr/share/man/man6/orlam-levelcheck.6.gz \
    usr/libexec/orlam/orlam usr/share/games/orlam/level/pack1/Tessarin/level.xml \
    usr/share/games/orlam/img/orlam.png usr/share/games/orlam/font/Justus-Bold.ttf \
    usr/share/games/orlam/postEffect/flip3d.sfx usr/share/applications/orlam.desktop \
    usr/share/metainfo/io.github.orlam.Orlam.metainfo.xml usr/share/icons/hicolor/256x256/apps/orlam.png \
    usr/share/man/man6/orlam.6.gz usr/share/doc/orlam/copyright usr/share/doc/orlam/changelog.gz; do
    [ -e "$root/$f" ] || fail "$f is not in the package"
done
# The desktop's files follow the data root, not the games' data folder.
for f in usr/share/games/applications usr/share/games/metainfo usr/share/games/icons usr/share/games/man \
    usr/share/games/doc usr/bin usr/local; do
    [ ! -e "$root/$f" ] || fail "$f is in the package"
done
desktop-file-validate "$root/usr/share/applications/orlam.desktop" || fail "the desktop entry does not validate"
appstreamcli validate-tree --no-net "$root" || fail "the metainfo does not validate in the installed tree"

# One version: the package's, the game's, the metainfo's latest release and the changelog's.
version=$(field Version)
[ "$("$root/usr/libexec/orlam/orlam" --version)" = "orlam $version" ] || fail "orlam --version is not $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/io.github.orlam.Orlam.metainfo.xml" ||
    fail "no release $version in the metainfo"
[ "$(zcat "$root/usr/share/doc/orlam/changelog.gz" | head -n 1)" = "orlam ($version) unstable; urgency=medium" ] ||
    fail "the changelog does not start with $version"

export HOME="$work/home"
unset XDG_DATA_HOME
start_game "$root/usr/games/orlam"
leave_game
player="$HOME/.local/share/orlam"
[ "$(readlink -f "$player/level/pack1")" = "$(readlink -f "$root/usr/share/games/orlam/level/pack1")" ] ||
    fail "the player's pack1 does not lead to the unpacked data"
echo "the package unpacks as a desktop expects and its launcher starts the game"
