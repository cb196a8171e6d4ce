#!/usr/bin/env bash
# Copies the game's data tree from SOURCE to TARGET, replacing everything but the player's record
# of solved levels, which is created empty when missing and never overwritten.
# Usage: scripts/lay-data.sh SOURCE TARGET
set -euo pipefail
source=$1
target=$2

mkdir -p "$target"
for part in level img font postEffect sound; do
    rm -rf "${target:?}/$part"
    if [ -d "$source/$part" ]; then cp -R "$source/$part" "$target/$part"; fi
done
mkdir -p "$target/sav"
[ -e "$target/sav/terminatedLevel.sav" ] || : > "$target/sav/terminatedLevel.sav"
