#!/bin/sh
# Starts Orlam in the player's own data folder, $XDG_DATA_HOME/orlam (~/.local/share/orlam by
# default). The installed data is reached read-only through links:
#   level/        a real folder: one link per shipped pack, beside the player's own packs
#   img/ font/ postEffect/ sound/   links to the installed folders
#   sav/          the player's record of solved levels, never touched here
# The paths below are relative to this script, so the installation can be moved as a whole.
set -eu
here=$(dirname "$(readlink -f "$0")")
game="$here/@RELATIVE_BINARY@"
if ! share=$(cd "$here/@RELATIVE_DATA@" 2>/dev/null && pwd -P); then
    echo "orlam: the game's data is missing (looked in $here/@RELATIVE_DATA@); reinstall the game" >&2
    exit 1
fi

# --help, --version and wrong arguments need no data folder; --play CODE plays in it.
if [ $# -gt 0 ] && [ "$1" != "--play" ]; then exec "$game" "$@"; fi

# Without HOME (a service, a cron job, env -i) the account's home from the system stands in.
home_folder=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
case ${XDG_DATA_HOME:-} in
    /*) data_home=$XDG_DATA_HOME ;;  # the XDG rules ignore a relative XDG_DATA_HOME
    *) data_home=$home_folder/.local/share ;;
esac
if [ -z "$home_folder" ] && [ "$data_home" = /.local/share ]; then
    echo "orlam: no home folder (HOME is not set and the system knows none); set HOME or XDG_DATA_HOME" >&2
    exit 1
fi
player="$data_home/orlam"

mkdir -p "$player/sav"
[ -e "$player/sav/terminatedLevel.sav" ] || : >"$player/sav/terminatedLevel.sav"
for part in img font postEffect sound; do
    # Renewed at every start, so an updated installation is seen at once.
    if [ -L "$player/$part" ] || [ ! -e "$player/$part" ]; then ln -sfn "$share/$part" "$player/$part"; fi
done

# Earlier versions linked the whole level folder: make it a real one, so packs can be added.
if [ -L "$player/level" ]; then rm "$player/level"; fi
mkdir -p "$player/level"
for link in "$player/level"/*; do
    # A pack that is no longer shipped would show as an empty pack.
    if [ -L "$link" ] && [ ! -e "$link" ] && [ "$(dirname "$(readlink "$link")")" = "$share/level" ]; then
        rm "$link"
    fi
done
for pack in "$share/level"/*; do
    mine="$player/level/$(basename "$pack")"
    # What the player put there under a shipped pack's name (a folder, a working link) wins.
    if [ -d "$pack" ] && [ ! -e "$mine" ]; then ln -sfn "$pack" "$mine"; fi
done

cd "$player"
exec "$game" "$@"
