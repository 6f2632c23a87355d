#!/usr/bin/env bash
# A headless autoplay run through the lobby and every mode writes nothing on stderr; --verbose
# and HORDE_LOG bring the info and debug lines back; an unknown HORDE_LOG is named in a warning.
# Usage: quiet-by-default.sh GAME WORK_DIR
set -euo pipefail
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work"

fail() { echo "quiet-by-default: $*" >&2; exit 1; }

# run NAME [ENV=VALUE...] -- [FLAGS...]: a lobby autoplay on a fresh data folder; stderr to NAME.err.
run() {
  local name=$1; shift
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  env -u HORDE_LOG "${envs[@]}" "$game" --headless --autoplay --autoplay-lobby --plays 5 --seed 11 \
    --data-dir "$work/$name-data" "$@" > "$work/$name.out" 2> "$work/$name.err" ||
    fail "$name: the run failed (see $work/$name.err)"
}

run quiet --
[ -s "$work/quiet.err" ] && fail "a quiet run wrote on stderr: $(head -3 "$work/quiet.err")"

run verbose -- --verbose
grep -q '\[info\]' "$work/verbose.err" || fail "--verbose shows no info line"
grep -q '\[debug\] EnemyNormal::' "$work/verbose.err" || fail "--verbose shows no zombie state line"

run info HORDE_LOG=info --
grep -q '\[info\]' "$work/info.err" || fail "HORDE_LOG=info shows no info line"
grep -q '\[debug\]' "$work/info.err" && fail "HORDE_LOG=info shows debug lines"

run debug HORDE_LOG=DEBUG --
grep -q '\[debug\] EnemyNormal::' "$work/debug.err" || fail "HORDE_LOG=DEBUG shows no zombie state line"

run unknown HORDE_LOG=loud --
[ "$(wc -l < "$work/unknown.err")" -eq 1 ] || fail "HORDE_LOG=loud: expected one line, got: $(cat "$work/unknown.err")"
grep -q '\[warning\] HORDE_LOG=loud is not one of' "$work/unknown.err" || fail "HORDE_LOG=loud is not named"
echo "quiet-by-default: ok"
