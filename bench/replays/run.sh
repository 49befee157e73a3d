#!/usr/bin/env bash
# A replay's size per minute of battle, and `sim --replay` over each replay: one row per replay.
#   bench/replays/run.sh [BINARY]            # the bot's battles of the nine levels, seed 1, by sim --record
#   WINDOW=1 bench/replays/run.sh [BINARY]   # and the bot's battle of each level in the window (under
#                                            # Xvfb, in real time: a few minutes), as the window kept it
# BINARY defaults to build/release/ringbound. The window's first battle waits on its welcome panel,
# which is pressed with xdotool.
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=$(readlink -f "${1:-build/release/ringbound}")
levels=(0:0 0:1 0:2 1:0 1:1 1:2 2:0 2:1 3:0)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# record LEVEL: sim's bot plays LEVEL with seed 1 into $work/sim/LEVEL.replay.
record() {
  mkdir -p "$work/sim"
  "$bin" sim --level "$1" --seed 1 --bot --record "$work/sim/${1/:/-}.replay" >/dev/null
}

# window LEVEL: the window's bot plays LEVEL once; the replay the window kept goes to $work/window/LEVEL.replay.
window() {
  local prefs=$work/prefs-${1/:/-}
  mkdir -p "$prefs" "$work/window"
  xvfb-run -a -s "-screen 0 1080x1920x24" env SDL_AUDIODRIVER=dummy bash -c '
    "$0" --bot --level "$1" --prefs "$2" --seconds 400 >/dev/null 2>&1 &
    game=$!
    sleep 3
    xdotool key Return >/dev/null 2>&1 || true
    until compgen -G "$2/replays/battle-*.replay" >/dev/null || ! kill -0 $game 2>/dev/null; do sleep 0.2; done
    kill $game 2>/dev/null || true
    wait $game || true' "$bin" "$1" "$prefs"
  local kept
  kept=$(compgen -G "$prefs/replays/battle-*.replay" | head -1) || { echo "window $1: no replay kept" >&2; return; }
  mv "$kept" "$work/window/${1/:/-}.replay"
}

for level in "${levels[@]}"; do record "$level" & done
wait
if [ "${WINDOW:-0}" = 1 ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || apt-get install -y -q xvfb xauth xdotool >/dev/null
  # Three windows at a time: each runs in real time. xvfb-run -a takes a free display a moment after it starts.
  for start in 0 3 6; do
    for level in "${levels[@]:start:3}"; do window "$level" & sleep 2; done
    wait
  done
fi

printf '%-7s %-5s %-8s %9s %7s %9s %5s  %s\n' source level outcome game_s bytes KB/min exit verdict
for file in "$work"/sim/*.replay "$work"/window/*.replay; do
  [ -e "$file" ] || continue
  set +e
  out=$("$bin" sim --replay "$file")
  code=$?
  set -e
  summary=$(head -1 <<<"$out")
  outcome=$(sed -n 's/.*outcome=\([^ ]*\).*/\1/p' <<<"$summary")
  seconds=$(sed -n 's/.*game_seconds=\([^ ]*\).*/\1/p' <<<"$summary")
  bytes=$(stat -c %s "$file")
  level=$(basename "$file" .replay)
  printf '%-7s %-5s %-8s %9s %7s %9.2f %5s  %s\n' "$(basename "$(dirname "$file")")" "${level/-/:}" "$outcome" \
    "$seconds" "$bytes" "$(awk -v b="$bytes" -v s="$seconds" 'BEGIN { print b / 1024 / (s / 60) }')" "$code" "$(tail -1 <<<"$out")"
done
