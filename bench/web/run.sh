#!/usr/bin/env bash
# The game's own work per frame in the browser against the native build, in the lich battle played
# by the bot for SECONDS (default 30) after a 3 s warm-up: the native window under Xvfb (1080x1920,
# SDL's dummy audio device) and the page in headless Chromium at 390x844 (bench/web/frames.mjs),
# each from its own --stats. Also counts the page's animation frames over 33 ms.
# Usage: bench/web/run.sh [SECONDS [ROUNDS]] (rounds alternate the two; default 1).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh
ringbound_install_packages "${ringbound_packages[@]}" xvfb
seconds=${1:-30}
rounds=${2:-1}
source bench/build.sh
ringbound_build_bench 4 ringbound
scripts/web
(cd tests/browser && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error; })

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
for ((round = 1; round <= rounds; ++round)); do
  rm -rf "$work/prefs"; mkdir -p "$work/prefs"
  echo "native, round $round:"
  DISPLAY=$display SDL_AUDIODRIVER=dummy RINGBOUND_PREFS=$work/prefs \
    "$build/ringbound" --level 3:0 --bot --stats --seconds "$((seconds + 3))" | grep -E 'frames; per frame|frame rate'
  echo "page, round $round:"
  NODE_OPTIONS=--no-experimental-fetch node bench/web/frames.mjs build/web "$seconds"
done
