#!/usr/bin/env bash
# Builds the web game (WebAssembly) into build/web/page and says where it is.
#
# Installs what is missing (Debian's emscripten, chromium and node; a deb-src entry for the
# system's own suite, so that `apt-get source` works), builds SDL2, SDL2_ttf (with FreeType),
# SDL2_mixer, Bullet and pugixml for the web from Debian's source packages once (cached in
# build/web-deps), then the game with the `web` preset. The sounds come from the desktop build's
# generator (build/dev), which is built for that if needed.
#
#   scripts/web.sh            build
#   scripts/web.sh --serve    build, then serve build/web/page on http://0.0.0.0:8000/
#   scripts/web.sh --deps     only the packages and the libraries
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
DEPS="$ROOT/build/web-deps"
JOBS="${HORDE_WEB_JOBS:-$(nproc)}"
SERVE=0
DEPS_ONLY=0
case "${1:-}" in
  --serve) SERVE=1 ;;
  --deps) DEPS_ONLY=1 ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--serve | --deps]" >&2; exit 2 ;;
esac

log() { echo "web.sh: $*"; }
SECONDS=0

# --- packages -----------------------------------------------------------------------------
bash scripts/install-deps.sh
WEB_PACKAGES=(emscripten chromium dpkg-dev python3-fonttools vorbis-tools brotli)
# node and npm may come from another apt source; only their commands matter.
command -v node >/dev/null && command -v npm >/dev/null || WEB_PACKAGES+=(nodejs npm)
missing=()
for pkg in "${WEB_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Source packages of the suite the system runs (deb-src beside the existing deb entry).
SRC_LIST=/etc/apt/sources.list.d/horde-runner-deb-src.sources
need_update=0
if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  log "adding a deb-src entry for $suite"
  $SUDO tee "$SRC_LIST" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  $SUDO apt-get update -qq || log "apt-get update failed; trying the cached lists"
fi
if [ ${#missing[@]} -gt 0 ]; then
  log "installing ${missing[*]}"
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
T_PACKAGES=$SECONDS

# Emscripten's optimiser finds acorn through NODE_PATH, and its link step wants Debian's python.
export NODE_PATH=/usr/share/nodejs
export PATH="/usr/bin:$PATH"

# --- libraries from Debian's sources ----------------------------------------------------------
mkdir -p "$DEPS/src" "$DEPS/build"
PREFIX="$DEPS/prefix"

# fetch PACKAGE: the unpacked source folder of Debian's source package (downloaded once).
fetch() {
  local pkg="$1" dir
  dir="$(find "$DEPS/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n1)"
  if [ -z "$dir" ]; then
    (cd "$DEPS/src" && apt-get source -qq "$pkg" >/dev/null 2>&1) || {
      echo "web.sh: apt-get source $pkg failed" >&2
      exit 1
    }
    dir="$(find "$DEPS/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -n1)"
  fi
  echo "$dir"
}

# build NAME SRC CMAKE-ARGS...: configures, builds and installs into the prefix once.
build_dep() {
  local name="$1" src="$2"
  shift 2
  local stamp="$DEPS/build/$name.done"
  [ -f "$stamp" ] && return 0
  log "building $name for the web"
  rm -rf "$DEPS/build/$name"
  emcmake cmake -S "$src" -B "$DEPS/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$DEPS/build/$name.log" 2>&1 &&
    cmake --build "$DEPS/build/$name" -j "$JOBS" >>"$DEPS/build/$name.log" 2>&1 &&
    cmake --install "$DEPS/build/$name" >>"$DEPS/build/$name.log" 2>&1 || {
    echo "web.sh: building $name failed; see $DEPS/build/$name.log" >&2
    tail -n 30 "$DEPS/build/$name.log" >&2
    exit 1
  }
  touch "$stamp"
}

build_dep sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_dep freetype "$(fetch freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_dep sdl2-ttf "$(fetch libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
build_dep sdl2-mixer "$(fetch libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON
build_dep bullet "$(fetch bullet)" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
  -DBUILD_BULLET3=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
build_dep pugixml "$(fetch pugixml)" -DPUGIXML_BUILD_TESTS=OFF
T_DEPS=$SECONDS
if [ $DEPS_ONLY -eq 1 ]; then
  log "libraries ready in $PREFIX ($T_DEPS s)"
  exit 0
fi

# --- the browser test's driver (playwright-core, pointed at the system's chromium) ------------
if [ ! -d tests/web/node_modules/playwright-core ]; then
  log "installing the browser test's npm packages"
  npm ci --prefix tests/web --no-audit --no-fund >/dev/null
fi

# --- the game's generated assets, made by the desktop build's tools ---------------------------
if [ ! -f build/dev/build.ninja ]; then
  CMAKE_CXX_COMPILER_LAUNCHER=ccache cmake --preset dev >/dev/null
fi
cmake --build --preset dev --target horde_assets -j "$JOBS" >/dev/null

# --- the game ---------------------------------------------------------------------------------
if [ ! -f build/web/build.ninja ]; then
  cmake --preset web -DHORDE_WEB_DEPS="$PREFIX" >/dev/null
fi
cmake --build --preset web -j "$JOBS"
T_GAME=$SECONDS

log "packages $T_PACKAGES s, libraries $((T_DEPS - T_PACKAGES)) s, game $((T_GAME - T_DEPS)) s"
log "the page: $ROOT/build/web/page/index.html"
log "serve it: (cd build/web/page && python3 -m http.server 8000), then open http://<this machine>:8000/"
if [ $SERVE -eq 1 ]; then
  cd build/web/page && exec python3 -m http.server 8000
fi
