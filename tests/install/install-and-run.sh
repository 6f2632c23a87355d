#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game from another folder: it
# must find its assets under the prefix, and the desktop entry must be valid and name the
# installed binary.
# Usage: install-and-run.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
prefix="$work/prefix"

fail() { echo "install-and-run: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || fail "cmake --install failed"
for f in bin/horde-runner share/horde-runner/Tables/TableLanguage.csv share/applications/horde-runner.desktop \
         share/icons/hicolor/scalable/apps/horde-runner.svg; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
ls "$prefix/share/horde-runner/Sounds/BGM/"*.wav > /dev/null 2>&1 || fail "the generated sounds were not installed"

entry="$prefix/share/applications/horde-runner.desktop"
grep -qx "Exec=$prefix/bin/horde-runner" "$entry" || fail "the desktop entry does not start $prefix/bin/horde-runner"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"

# From another folder, with the assets found from the install prefix only (HORDE_ASSETS unset).
# Where a private mount namespace is allowed (root), the source and build trees' assets are
# hidden from the run, so nothing but the prefix can serve them.
source_assets=$(cd "$(dirname "$0")/../../assets" && pwd)
run=(env -u HORDE_ASSETS "$prefix/bin/horde-runner" --headless --seconds 10 --autoplay --mode survival --level 1
     --data-dir "$work/data")
mkdir -p "$work/empty"
if unshare -m true 2> /dev/null; then
  (cd / && unshare -m sh -c 'mount --bind "$1" "$2" && mount --bind "$1" "$3" && shift 3 && exec "$@"' \
     hide "$work/empty" "$source_assets" "$build/assets" "${run[@]}") > "$work/run.out" 2>&1 ||
    fail "the installed game did not run: $(tail -3 "$work/run.out")"
else
  (cd / && "${run[@]}") > "$work/run.out" 2>&1 || fail "the installed game did not run: $(tail -3 "$work/run.out")"
fi
grep -q "horde-runner: [0-9]* frames" "$work/run.out" || fail "no summary line: $(tail -3 "$work/run.out")"
if grep -q "\[error\]\|Can't find asset\|load asset fail" "$work/run.out"; then
  fail "assets missing: $(grep -m3 "\[error\]\|Can't find asset\|load asset fail" "$work/run.out")"
fi
echo "install-and-run: ok"
