#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need, when any is missing.
# Usage: scripts/deps.sh [extra packages...]
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsfml-dev libsfml-audio2.5 libopenal1 libgtest-dev googletest
    xvfb xauth xdotool x11-apps x11-utils imagemagick
    libgl1-mesa-dri mesa-utils libfreetype-dev libx11-dev libstb-dev
    clang clang-format libclang-rt-14-dev
    libcli11-dev
    dpkg-dev lintian appstream desktop-file-utils
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y "${missing[@]}"
