#!/usr/bin/env bash
# Records runs and plays them back: a headless autoplay, one on the saved data it left, and a
# windowed play (offscreen driver) driven by an input script, replayed headless. Each must replay
# with an identical trace; a copy with one trace line changed must be reported as diverging at
# that line's frame.
# Usage: record-and-replay.sh HORDE_RUNNER WORK_DIR
set -euo pipefail
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

fail() { echo "record-and-replay: $*" >&2; exit 1; }

"$game" --headless --autoplay --mode main --level 1 --plays 1 --seed 21 --data-dir "$work/data1" \
  --record "$work/autoplay.rec" > /dev/null
"$game" --headless --replay "$work/autoplay.rec" > "$work/autoplay.out" 2>&1 ||
  fail "the headless autoplay did not replay: $(tail -3 "$work/autoplay.out")"

# A later run on the same data folder starts from the saved progress and the games service's
# document, and must replay from them.
"$game" --headless --autoplay --mode survival --level 2 --plays 1 --seed 23 --data-dir "$work/data1" \
  --record "$work/second.rec" > /dev/null
grep -q '^file games-service.json' "$work/second.rec" || fail "the games service's document was not recorded"
"$game" --headless --replay "$work/second.rec" > "$work/second.out" 2>&1 ||
  fail "the run on saved progress did not replay: $(tail -3 "$work/second.out")"

SDL_VIDEODRIVER=offscreen "$game" --input "$here/drive-main.input" --frames 560 --window 270x480 --seed 22 \
  --data-dir "$work/data2" --record "$work/windowed.rec" --trace > "$work/windowed-recorded.trace"
grep -q '^headless 0' "$work/windowed.rec" || fail "the windowed recording says it was headless"
grep -q 'play state PLAY' "$work/windowed-recorded.trace" || fail "the input script did not start a play"
"$game" --headless --replay "$work/windowed.rec" --trace > "$work/windowed-replayed.trace" 2> "$work/windowed.err" ||
  fail "the windowed play did not replay headless: $(tail -3 "$work/windowed.err")"
diff <(grep '^\[frame' "$work/windowed-recorded.trace") <(grep '^\[frame' "$work/windowed-replayed.trace") > /dev/null ||
  fail "the replayed trace differs from the recorded one"

# One changed trace line: the replay stops there and names it.
line=$(grep -n '^t .*message GO' "$work/autoplay.rec" | head -1 | cut -d: -f1)
frame=$(sed -n "${line}p" "$work/autoplay.rec" | sed 's/^t \[frame \([0-9]*\).*/\1/')
sed "${line}s/message GO/message STOP/" "$work/autoplay.rec" > "$work/changed.rec"
if "$game" --headless --replay "$work/changed.rec" > /dev/null 2> "$work/changed.err"; then
  fail "a changed recording replayed as the same"
fi
grep -q "replay diverged at frame $frame: trace line .* differs" "$work/changed.err" ||
  fail "the divergence was not named: $(cat "$work/changed.err")"
grep -q "recorded: .*message STOP" "$work/changed.err" || fail "the recorded line was not shown"
# A file of another format version, and a replay given what its file decides, are refused.
sed '1s/ 1$/ 2/' "$work/autoplay.rec" > "$work/version2.rec"
status=0
"$game" --headless --replay "$work/version2.rec" > /dev/null 2> "$work/version2.err" || status=$?
[ "$status" = 2 ] && grep -q "format version 2; this program reads version 1" "$work/version2.err" ||
  fail "a version 2 file was not refused clearly (status $status): $(cat "$work/version2.err")"
status=0
"$game" --headless --replay "$work/autoplay.rec" --mode boss > /dev/null 2> "$work/mode.err" || status=$?
[ "$status" = 2 ] || fail "--replay with --mode was not refused"

echo "record-and-replay: the three runs replayed the same; a changed one diverged at frame $frame"
