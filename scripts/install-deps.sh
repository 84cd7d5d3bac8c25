#!/usr/bin/env bash
# Installs the Debian packages that are missing; does nothing when they are
# all present. Usage:
#   install-deps.sh program   what building and running the scoreboard needs
#   install-deps.sh tests     that, and what the tests and benchmarks need
set -euo pipefail

program=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
  fonts-liberation2 fonts-dseg fonts-dejavu-core
)
tests=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  clang libclang-rt-14-dev
)

packages=("${program[@]}")
case "${1:-tests}" in
  program) ;;
  tests) packages+=("${tests[@]}") ;;
  *) echo "usage: $0 [program|tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
