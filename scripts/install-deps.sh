#!/usr/bin/env bash
# Installs every Debian package Horde Runner needs to build, test and play.
# Idempotent: packages already present are skipped, so a second run is quick.
set -uo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  libsdl2-dev libx11-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev
  libglm-dev libbullet-dev nlohmann-json3-dev libpugixml-dev
  libfmt-dev libspdlog-dev libcli11-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri mesa-utils desktop-file-utils
  libegl1 libegl-mesa0
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "install-deps: not root and no sudo; install these by hand: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get update -qq; then
  echo "install-deps: apt-get update failed (network or sources); trying the cached lists" >&2
fi
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "install-deps: apt-get install failed; checking package by package" >&2
  failed=()
  for pkg in "${missing[@]}"; do
    $SUDO apt-get install -y -qq --no-install-recommends "$pkg" >/dev/null 2>&1 || failed+=("$pkg")
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "install-deps: could not install: ${failed[*]}" >&2
    exit 1
  fi
fi
echo "install-deps: done"
