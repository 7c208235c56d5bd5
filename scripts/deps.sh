#!/usr/bin/env bash
# Installs the Debian packages Vexmora needs to build, run and test, when missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qtbase5-dev
  libsqlite3-dev libsqlitecpp-dev
  libgtest-dev googletest
  xvfb xauth x11-utils
  graphviz
  poppler-utils
  strace
  exfat-fuse exfatprogs fusefat dosfstools bindfs
  fonts-dejavu-core fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all Debian packages present"
  exit 0
fi

echo "deps: installing missing Debian packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
  else
    echo "deps: not root and no sudo; install these packages first: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
