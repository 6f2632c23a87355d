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
(cd / && env -u HORDE_ASSETS "$prefix/bin/horde-runner" --headless --frames 60 --data-dir "$work/data") \
  > "$work/run.out" 2>&1 || fail "the installed game did not run: $(tail -3 "$work/run.out")"
grep -q "horde-runner: 60 frames" "$work/run.out" || fail "no summary line: $(tail -3 "$work/run.out")"
if grep -q "Can't find asset\|load asset fail" "$work/run.out"; then
  fail "assets missing: $(grep -m3 "Can't find asset\|load asset fail" "$work/run.out")"
fi
echo "install-and-run: ok"
