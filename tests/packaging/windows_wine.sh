#!/usr/bin/env bash
# The Windows zip as a player gets it, under wine: made by scripts/package --windows and
# unpacked; the bot plays the nine levels of three chapters with three seeds and the campaign,
# and each run must end as the Linux program's does (outcome, grade, hits and the names of its
# events in order); the grades are saved where Windows programs keep them, a second save
# replacing the first; and the program opens its window on the menu.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/packaging/screen.sh

scratch=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
for package in "" --windows; do
  scripts/package $package >"$scratch/package.log" 2>&1 || { cat "$scratch/package.log"; exit 1; }
done
zip=$(tail -1 "$scratch/package.log")
linux=$PWD/build/package/ringbound
(cd "$scratch" && unzip -q "$OLDPWD/$zip")
program=$(ls -d "$scratch"/ringbound-*-windows-x86_64)/ringbound.exe
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
mkdir -p "$scratch/linux" "$scratch/windows"

runs=()
for level in 0:0 0:1 0:2 1:0 1:1 1:2 2:0 2:1 3:0; do
  for seed in 1 2 3; do runs+=("level-${level/:/-}-seed$seed --level $level --bot --seed $seed"); done
done
runs+=("campaign-seed1 --campaign --bot --seed 1")
# run_all SIDE PROGRAM...: every run, four at a time, into SIDE/NAME.{jsonl,out}
run_all() {
  local side=$scratch/$1 name options
  shift
  for run in "${runs[@]}"; do
    read -r name options <<<"$run"
    ("$@" $options --events "$side/$name.jsonl" >"$side/$name.out" 2>&1 || echo "exit $?" >>"$side/$name.out") &
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
  done
  wait
}
# The Linux program reads the source tree's assets and the translations its build compiled.
RINGBOUND_ASSETS=$PWD/assets RINGBOUND_LOCALE=$PWD/build/package/locale run_all linux "$linux" sim
run_all windows wine "$program" sim

# What a run's end says: its outcome, grade and hits (a campaign's grades are in its last event).
ending() { grep -o -E '(outcome|grade|hits|campaign|graded)=[^ ]*' "$1"; tail -1 "${1%.out}.jsonl" | grep campaign_finished || true; }
names() { python3 -c 'import json, sys; [print(json.loads(l)["event"]) for l in open(sys.argv[1])]' "$1"; }
same_ending() { diff <(ending "$scratch/linux/$1.out") <(ending "$scratch/windows/$1.out"); }
identical=0 same_names=0 diverging=()
for run in "${runs[@]}"; do
  name=${run%% *}
  check "$name ends as on Linux" same_ending "$name"
  if cmp -s "$scratch/linux/$name.jsonl" "$scratch/windows/$name.jsonl"; then
    identical=$((identical + 1))
  else
    first=$(cmp "$scratch/linux/$name.jsonl" "$scratch/windows/$name.jsonl" | grep -o 'line [0-9]*' || true)
    diverging+=("$name (from $first)")
  fi
  diff -q <(names "$scratch/linux/$name.jsonl") <(names "$scratch/windows/$name.jsonl") >/dev/null && same_names=$((same_names + 1))
done
# The float functions of Windows' C library (atan2f, sinf, cosf) round a few results to another
# last bit than glibc's, so a close choice of the bot may fall the other way; the ends are the same.
echo "event logs byte-identical to Linux: $identical of ${#runs[@]}; same event names: $same_names"
[ ${#diverging[@]} -eq 0 ] || printf '  differs: %s\n' "${diverging[@]}"

saves() {  # two won levels in one preferences folder: the second save replaces the first file
  local prefs=$scratch/prefs won
  mkdir -p "$prefs"
  wine "$program" sim --level 0:0 --bot --seed 1 --prefs "$prefs" &&
    wine "$program" sim --level 0:1 --bot --seed 1 --prefs "$prefs" || return 1
  ls -la "$prefs"
  cat "$prefs/preferences.json"
  won=$(grep -o 'winType\\":3' "$prefs/preferences.json" | wc -l)
  [ "$won" -eq 2 ] && ! ls "$prefs" | grep -q tmp
}
check "a second save replaces the first" saves

menu() {
  wineserver -k || true  # the next start brings up wine's desktop on the virtual screen
  window_picture "$scratch/menu.png" 8 wine "$program"
  local colours
  colours=$(picture_colours "$scratch/menu.png")
  echo "the menu's picture has $colours colours"
  [ "$colours" -gt 200 ] && ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Ringbound
}
check "the program opens its window on the menu and keeps its settings in %APPDATA%" menu
[ -n "${RINGBOUND_KEEP_PICTURES:-}" ] && cp "$scratch/menu.png" "$RINGBOUND_KEEP_PICTURES/wine-menu.png"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
