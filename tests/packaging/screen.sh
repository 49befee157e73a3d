# Sourced by the packaging tests: counts their named checks, starts a program's window on a
# virtual screen and keeps a picture of what it shows.

# check NAME COMMAND...: one named check, its output shown when it fails; the test ends by
# printing "$passed passed, $failed failed".
passed=0 failed=0
check() {
  local name=$1 log
  shift
  log=$(mktemp)
  if "$@" >"$log" 2>&1; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; cat "$log"; fi
  rm -f "$log"
}

# window_picture OUT.png SECONDS COMMAND...: runs COMMAND under Xvfb for SECONDS, takes a picture
# of the whole screen, then ends the program as a window manager would (SIGTERM, SDL's quit).
window_picture() {
  local picture=$1 seconds=$2
  shift 2
  xvfb-run -a -s "-screen 0 540x960x24" bash -c '
    picture=$1 seconds=$2; shift 2
    "$@" & program=$!
    sleep "$seconds"
    kill -0 "$program" 2>/dev/null || { echo "the program ended before its picture was taken"; exit 1; }
    import -window root "$picture"
    kill -TERM "$program"; wait "$program"' window "$picture" "$seconds" "$@"
}

# picture_colours PNG: how many colours the picture holds; an empty or black screen has one.
picture_colours() { convert "$1" -format '%k' info:; }
