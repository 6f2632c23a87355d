#!/usr/bin/env bash
# The game's lower rooms include nothing above them: core/ only core/; data/ only core/ and
# data/; sound/ and camera/ only core/, data/ and themselves (the engine and libraries are below
# every room). Lists each include that breaks the rule and fails when there is one.
# Usage: check-layers.sh SRC_GAME_DIR
set -euo pipefail
game=$1
[ -d "$game/core" ] || { echo "check-layers: $game has no core/ folder" >&2; exit 2; }

allowed_for() {
  case $1 in
    core) echo "core" ;;
    data) echo "core data" ;;
    sound) echo "core data sound" ;;
    camera) echo "core data camera" ;;
  esac
}

broken=0
for room in core data sound camera; do
  [ -d "$game/$room" ] || continue
  allowed=$(allowed_for "$room")
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    included=$(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"game/\([^/"]*\)/.*|\1|p' <<< "$text")
    if [ -z "$included" ]; then
      # A path out of the folder ("../play/X.h") is a way around the rule.
      grep -q '"\.\./' <<< "$text" || continue
      included=".."
    fi
    ok=0
    for a in $allowed; do [ "$included" = "$a" ] && ok=1; done
    if [ $ok -eq 0 ]; then
      echo "${file#"$game"/}:$line: $room/ includes $included/ (${room}/ may include: ${allowed// /, })"
      broken=$((broken + 1))
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(game/|\.\./)' "$game/$room" \
             --include='*.h' --include='*.cpp' || true)
done
if [ $broken -gt 0 ]; then
  echo "check-layers: $broken include(s) reach a room above"
  exit 1
fi
echo "check-layers: core/, data/, sound/ and camera/ include nothing above them"
