#!/usr/bin/env bash
# Runs bench/hitches/Hitches.cpp under Xvfb (a 1920x1920 screen, so that every size of its script
# fits), with pictures rasterised in the background as a window's renderer does, then with each
# picture rasterised in the frame that first shows it. No audio device.
# Usage: bench/hitches/run.sh [ROUNDS] (default 1; each round runs both, one after the other).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
ringbound_install_packages "${ringbound_packages[@]}" xvfb

rounds=${1:-1}
source bench/build.sh
ringbound_build_bench 4 ringbound_hitches

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=none
for ((round = 0; round < rounds; ++round)); do
  echo "pictures in the background:"
  "$build/ringbound_hitches"
  echo "pictures when first shown:"
  "$build/ringbound_hitches" --pictures when-asked
done
