#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and a screenshot
# need and the machine lacks. Runs as root (or through sudo when that exists).
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgl-dev fonts-dejavu-core xvfb xauth imagemagick poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
