#!/bin/sh
# Starts Orlam in the player's own folder under the XDG data home. The installed data is reached
# read-only through links; the record of solved levels there is the player's own.
set -eu
here=$(dirname "$(readlink -f "$0")")
share="$here/@RELATIVE_DATA@"
game="$here/@RELATIVE_BINARY@"
home="${XDG_DATA_HOME:-$HOME/.local/share}/orlam"

mkdir -p "$home/sav"
for part in level img font postEffect; do
    # Links are renewed at every start, so an updated installation is seen at once.
    if [ -L "$home/$part" ] || [ ! -e "$home/$part" ]; then
        ln -sfn "$share/$part" "$home/$part"
    fi
done
[ -e "$home/sav/terminatedLevel.sav" ] || : > "$home/sav/terminatedLevel.sav"

cd "$home"
exec "$game"
