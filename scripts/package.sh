#!/usr/bin/env bash
# Builds the Debian package of the game with CPack, from the same install rules as
# `cmake --install`: a build laid out as Debian lays out games (the programs in /usr/games, the
# data in /usr/share/games/orlam), compiled with Debian's hardening flags. Prints the package's
# path. Check it with `lintian` on that path.
# Usage: scripts/package.sh [build folder]      (default: build/package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/package}

# Debian's flags with every hardening: optimisation, fortified functions, stack protection,
# read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The directories are given one absolute and one relative, both forms packagers use (the tests
# check that the launcher finds the data either way).
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DGAME_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=/usr/games -DCMAKE_INSTALL_DATADIR=share/games \
    >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
rm -f "$build"/package/*.deb
(cd "$build" && cpack -G DEB >/dev/null 2>&1)
ls "$build"/package/*.deb
