#!/usr/bin/env bash
# The Debian package as a player gets it: made by scripts/package, installed with apt, played by
# the bot from another folder, moved to another prefix, opened in a window, and removed again,
# with the player's own preferences left where they were. Needs root (it installs the package).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/packaging/screen.sh

scratch=$(mktemp -d)
scripts/package >"$scratch/package.log" 2>&1 || { cat "$scratch/package.log"; exit 1; }
deb=$(tail -1 "$scratch/package.log")
export HOME=$scratch/home
unset RINGBOUND_ASSETS RINGBOUND_PREFS XDG_CONFIG_HOME
prefs=$HOME/.config/ringbound
mkdir -p "$prefs"
echo '{"kept.by.the.player": "yes"}' >"$prefs/preferences.json"
trap 'apt-get remove -y -qq ringbound >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT

if dpkg-query -W -f='${Status}' ringbound 2>/dev/null | grep -q "install ok installed"; then
  echo "ringbound is installed already: remove it before this test"; exit 1
fi
installed() { DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" && [ -x /usr/games/ringbound ]; }
check "apt installs the package" installed

campaign() (  # campaign FOLDER PROGRAM: the bot's campaign run from FOLDER
  mkdir -p "$1" && cd "$1" && "$2" sim --campaign --bot --seed 1 --events events.jsonl >out.txt 2>&1
  grep -q "campaign=finished graded=9/9" out.txt && grep -q '"event":"campaign_finished"' events.jsonl
)
check "the installed program plays the campaign from another folder" campaign "$scratch/elsewhere" /usr/games/ringbound

relocated() {  # the same files under another prefix play the same campaign
  mkdir -p "$scratch/opt/games" "$scratch/opt/share/games"
  cp /usr/games/ringbound "$scratch/opt/games/"
  cp -r /usr/share/games/ringbound "$scratch/opt/share/games/"
  campaign "$scratch/moved" "$scratch/opt/games/ringbound"
  cmp "$scratch/moved/events.jsonl" "$scratch/elsewhere/events.jsonl"
}
check "a relocated install plays the same campaign" relocated

menu() {
  window_picture "$scratch/menu.png" 4 /usr/games/ringbound
  local colours
  colours=$(picture_colours "$scratch/menu.png")
  echo "the menu's picture has $colours colours"
  [ "$colours" -gt 200 ]
}
check "the installed program opens its window on the menu" menu
[ -n "${RINGBOUND_KEEP_PICTURES:-}" ] && cp "$scratch/menu.png" "$RINGBOUND_KEEP_PICTURES/installed-menu.png"

check "removing the package removes the program" bash -c 'apt-get remove -y -qq ringbound >/dev/null && [ ! -e /usr/games/ringbound ] && [ ! -e /usr/share/games/ringbound ]'
check "the player's preferences stay where they were" grep -q '"kept.by.the.player"' "$prefs/preferences.json"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
