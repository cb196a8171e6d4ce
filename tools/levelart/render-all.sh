#!/bin/sh
# Draws the pictures of every level and the cover of every pack under a data folder.
#   tools/levelart/render-all.sh [data folder [build folder]]   (default: data/level)
# The levelart program is taken from $LEVELART (the program itself), or from the build folder
# given as the second argument or in $LEVELART_BUILD; otherwise it is built into build/tools.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
levels=${1:-$root/data/level}
LEVELART_BUILD=${2:-$LEVELART_BUILD}

if [ -n "$LEVELART" ]; then
    tool=$LEVELART
elif [ -n "$LEVELART_BUILD" ]; then
    tool=$LEVELART_BUILD/tools/levelart/levelart
else
    build=$root/build/tools
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF
    fi
    cmake --build "$build" --target levelart
    tool=$build/tools/levelart/levelart
fi
if [ ! -x "$tool" ]; then
    echo "render-all: no levelart program at $tool" >&2
    exit 1
fi
if [ ! -d "$levels" ]; then
    echo "render-all: no level folder at $levels" >&2
    exit 1
fi

# Packs and levels are the entries without a dot, as the game lists them.
failed=0
for pack in "$levels"/*; do
    case $(basename "$pack") in *.*) continue ;; esac
    [ -d "$pack" ] || continue
    for level in "$pack"/*; do
        case $(basename "$level") in *.*) continue ;; esac
        [ -f "$level/level.xml" ] || continue
        echo "level $level"
        "$tool" "$level" || failed=1
    done
    echo "cover $pack"
    "$tool" --cover "$pack" || failed=1
done
exit $failed
