#!/bin/sh
# Builds makeart and redraws the interface pictures in data/img and the desktop icons in
# packaging/icons.
#   tools/makeart/regenerate.sh [build folder]     (default: build/makeart)
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/makeart}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF
fi
cmake --build "$build" --target makeart
"$build/tools/makeart/makeart" "$root/data/img"
"$build/tools/makeart/makeart" --icons "$root/packaging/icons"
