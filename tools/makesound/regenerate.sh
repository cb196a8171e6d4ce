#!/bin/sh
# Builds makesound and makes the game's sounds in data/sound again.
#   tools/makesound/regenerate.sh [build folder]     (default: build/makesound)
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/makesound}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF
fi
cmake --build "$build" --target makesound
mkdir -p "$root/data/sound"
"$build/tools/makesound/makesound" "$root/data/sound"
