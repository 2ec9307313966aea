#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Vantage needs.
# Safe to run again; runs apt-get as root or through sudo, never prompts.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git python3
  libsdl2-dev libbullet-dev libimgui-dev libsqlite3-dev nlohmann-json3-dev libcpp-httplib-dev
  libglm-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  libgl-dev libglew-dev libgl1-mesa-dri libstb-dev fonts-dejavu-core
  xvfb xauth imagemagick
  clang libclang-rt-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is installed"
  exit 0
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
