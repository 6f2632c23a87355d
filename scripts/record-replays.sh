#!/usr/bin/env bash
# Re-records the regression plays in tests/replays/ (README: Recorded runs). Run it when the
# game's behaviour changed on purpose, look at what changed (git diff tests/replays), and say why
# in the commit. Usage: scripts/record-replays.sh [path to horde-runner]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/dev/src/game/horde-runner}
out=tests/replays
[ -x "$game" ] || { echo "record-replays: no program at $game (build it first)"; exit 1; }

# name | arguments of the recorded run (each play starts from empty saved data)
plays=(
  "survival|--autoplay --mode survival --level 2 --plays 1 --seed 31"
  "dash|--autoplay --mode dash --level 2 --plays 1 --seed 32"
  "rescue|--autoplay --mode rescue --level 2 --plays 1 --seed 33"
  "boss|--autoplay --mode boss --level 2 --plays 1 --seed 34"
  "main|--autoplay --mode main --level 2 --plays 1 --seed 35"
  "continue|--autoplay --autoplay-continue --mode survival --level 20 --plays 1 --seed 2"
  "lobby|--input $out/lobby-round.input --frames 900 --seed 36"
)
# The player dies and the survival goal is reached in the death's wait (one game over, one clear):
# the first seed whose autoplayed play meets it.
race="--autoplay --mode survival --level 40 --plays 1"
seed=$(seq 1 200 | xargs -P "$(nproc)" -I{} sh -c \
  "d=\$(mktemp -d); '$game' --headless $race --seed {} --data-dir \$d --trace 2>/dev/null |
   grep -q 'play end ignored' && echo {}; rm -rf \$d" | sort -n | head -1)
if [ -n "$seed" ]; then
  plays+=("death-then-clear|$race --seed $seed")
else
  echo "record-replays: warning: no seed up to 200 meets a death and a clear; death-then-clear kept as it was"
fi
for play in "${plays[@]}"; do
  name=${play%%|*}
  args=${play#*|}
  data=$(mktemp -d)
  # shellcheck disable=SC2086
  "$game" --headless $args --data-dir "$data" --record "$out/$name.rec" > /dev/null 2> "$data/log" ||
    { echo "record-replays: $name failed: $(tail -3 "$data/log")"; exit 1; }
  rm -rf "$data"
  "$game" --headless --replay "$out/$name.rec" > /dev/null 2>&1 ||
    { echo "record-replays: $name does not replay the same right after recording (not deterministic)"; exit 1; }
  echo "record-replays: $name: $(grep -c '^t ' "$out/$name.rec") trace lines, $(tail -1 "$out/$name.rec")"
done
