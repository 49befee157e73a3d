#!/usr/bin/env bash
# Measures Ringbound beside bench/sidebyside/MinimalSdl.cpp, each alone under the same virtual display
# (Xvfb, 1080x1920): the main thread's and the whole process's CPU per frame, the frame rate, the
# start-up to the first presented frame, to the first frame of the scene the start loads and to the
# first of its frames with every picture drawn (they come in the background), and the peak RSS. Usage: bench/sidebyside/run.sh [SECONDS [ROUNDS]] (default 10 s measured after 3 s, 3 rounds
# alternating the programs; each figure is the median over the rounds). AUDIO=1 opens an audio device
# (SDL's dummy driver, which pulls the mix in real time) in every run; without it none is there.
# BEFORE=PATH also measures another build of the game (an older ringbound), alternating with this one.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
ringbound_install_packages "${ringbound_packages[@]}" xvfb

seconds=${1:-10}
rounds=${2:-3}
warmup=3
source bench/build.sh
ringbound_build_bench 4 ringbound ringbound_minimal_sdl

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display
if [ "${AUDIO:-0}" = 1 ]; then export SDL_AUDIODRIVER=dummy; else export SDL_AUDIODRIVER=none; fi
ticks=$(getconf CLK_TCK)

# cpu_ticks FILE: user + system ticks of a /proc stat line (the name in parentheses may hold spaces).
cpu_ticks() { sed 's/.*) //' "$1" | awk '{print $12 + $13}'; }

# measure NAME COMMAND...: one run; appends
# "name main_ms_per_frame process_ms_per_frame fps first loaded rss_mb whole".
measure() {
  local name=$1; shift
  local out=$work/out prefs=$work/prefs
  rm -rf "$prefs"; mkdir -p "$prefs"
  local launched
  launched=$(date +%s%3N)
  RINGBOUND_PREFS=$prefs "$@" >"$out" 2>/dev/null &
  local pid=$!
  sleep "$warmup"
  local main0 all0 main1 all1
  main0=$(cpu_ticks "/proc/$pid/task/$pid/stat"); all0=$(cpu_ticks "/proc/$pid/stat")
  sleep "$seconds"
  main1=$(cpu_ticks "/proc/$pid/task/$pid/stat"); all1=$(cpu_ticks "/proc/$pid/stat")
  local rss
  rss=$(awk '/VmHWM/ {print $2 / 1024}' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" || true
  awk -v name="$name" -v launched="$launched" -v seconds="$seconds" -v ticks="$ticks" -v rss="$rss" \
      -v main="$((main1 - main0))" -v all="$((all1 - all0))" '
    /^frame rate / { fps = $3 }
    /^minimal frame rate / { fps = $4 }
    /first frame presented/ { for (i = 1; i <= NF; ++i) if ($i == "presented") first = $(i + 1) + 0 }
    /first frame of the scene it loads/ { loaded = $NF + 0 }
    /with every picture drawn/ { whole = $NF + 0 }
    END {
      frames = fps * seconds
      printf "%s %.3f %.3f %.2f %.0f %.0f %.1f %.0f\n", name, main * 1000 / ticks / frames, all * 1000 / ticks / frames,
             fps, first - launched, (loaded > 0 ? loaded - launched : 0), rss, (whole > 0 ? whole - launched : 0)
    }' "$out" >>"$work/results"
}

minimal_args=()
[ "${AUDIO:-0}" = 1 ] && minimal_args=(--audio)
for ((round = 0; round < rounds; ++round)); do
  measure minimal "$build/ringbound_minimal_sdl" "${minimal_args[@]}"
  measure menu "$build/ringbound" --stats
  measure lich-battle "$build/ringbound" --level 3:0 --stats
  if [ -n "${BEFORE:-}" ]; then
    measure menu-before "$BEFORE" --stats
    measure lich-before "$BEFORE" --level 3:0 --stats
  fi
done

# median NAME COLUMN: the median of one column over the rounds of one program.
median() {
  awk -v name="$1" -v column="$2" '$1 == name {print $column}' "$work/results" | sort -g |
    awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}
printf "%-12s %12s %12s %8s %12s %12s %12s %10s\n" "" "main thread" "process" "" "first" "loaded" "loaded scene" "peak RSS"
printf "%-12s %12s %12s %8s %12s %12s %12s %10s\n" program "ms/frame" "ms/frame" fps "frame, ms" "scene, ms" "whole, ms" MB
names=(minimal menu lich-battle)
[ -n "${BEFORE:-}" ] && names+=(menu-before lich-before)
for name in "${names[@]}"; do
  printf "%-12s %12s %12s %8s %12s %12s %12s %10s\n" "$name" "$(median "$name" 2)" "$(median "$name" 3)" \
    "$(median "$name" 4)" "$(median "$name" 5)" "$(median "$name" 6)" "$(median "$name" 8)" "$(median "$name" 7)"
done
