#!/usr/bin/env bash
# Measures the difficulty curve: the built-in driver plays every level of every mode with a
# number of seeds, and the share of cleared plays is printed per mode and band of 10 levels.
# Usage: scripts/measure-curve.sh [path to horde-runner] [seeds per level (20)] [jobs (8)]
# FIRST and LAST (1 and 100) bound the levels played. Raw results ("mode level seed 1|0") go to
# $OUT (default curve-results.txt in the current folder); the table is printed at the end.
set -euo pipefail
game=${1:-build/dev/src/game/horde-runner}
seeds=${2:-20}
jobs=${3:-8}
out=${OUT:-curve-results.txt}
first=${FIRST:-1}
last=${LAST:-100}
[ -x "$game" ] || { echo "measure-curve: no program at $game (build it first)"; exit 1; }
game=$(realpath "$game")

play() {  # mode level seed: prints "mode level seed 1|0"
    local d
    d=$(mktemp -d)
    if "$game" --headless --autoplay --mode "$1" --level "$2" --seed "$3" --trace --data-dir "$d" 2>/dev/null |
        grep -q 'stage cleared'; then
        echo "$1 $2 $3 1"
    else
        echo "$1 $2 $3 0"
    fi
    rm -rf "$d"
}
export -f play
export game

for mode in survival dash rescue boss main; do
    for level in $(seq "$first" "$last"); do
        for seed in $(seq 1 "$seeds"); do
            echo "$mode $level $seed"
        done
    done
done | nice xargs -P "$jobs" -n 3 bash -c 'play "$@"' _ > "$out"

awk '{ band = int(($2 - 1) / 10); n[$1, band]++; c[$1, band] += $4 }
     END {
       printf "%-8s", "levels";
       split("survival dash rescue boss main", modes, " ");
       for (m = 1; m <= 5; m++) printf " %8s", modes[m];
       printf "\n";
       for (b = 0; b < 10; b++) {
         if (!n[modes[1], b] && !n[modes[5], b]) continue;
         printf "%3d-%-4d", b * 10 + 1, b * 10 + 10;
         for (m = 1; m <= 5; m++) printf " %7.0f%%", n[modes[m], b] ? 100 * c[modes[m], b] / n[modes[m], b] : 0;
         printf "\n";
       }
     }' "$out"
