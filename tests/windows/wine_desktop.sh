# Sourced by the tests that drive Windows programs on an X display under Wine: finding their
# windows, waiting, and reading what they show.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND every half second until it succeeds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.5
  done
}

# Prints the first visible window whose title matches PATTERN, other than EXCLUDED.
visible_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    if [ "$id" != "${2:-}" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# wait_for_window PATTERN [EXCLUDED]: waits up to a minute (Wine's first start is slow).
wait_for_window() {
  local id
  for _ in $(seq 120); do
    if id=$(visible_window "$@"); then
      echo "$id"
      return 0
    fi
    sleep 0.5
  done
  return 1
}

# Prints "WIDTH HEIGHT" of a window's inside, without the window manager's frame.
window_size() {
  xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}

# The colour of the pixel at X,Y of a window as shown.
pixel() {
  import -window "$1" png:- | convert png:- -format "%[pixel:p{$2,$3}]" info:
}

# Whether the main window's panel (under the toolbar, right of its labels) has the toolbar's
# colour: the panel is on show.
panel_matches_toolbar() {
  local height toolbar_top toolbar panel
  read -r _ height < <(window_size "$1")
  toolbar_top=$((height - 2 - 320))
  toolbar=$(pixel "$1" 350 $((toolbar_top + 30)))
  panel=$(pixel "$1" 420 $((toolbar_top + 58 + 200)))
  [ "$toolbar" = "$panel" ] && [ "$panel" != "srgb(255,255,255)" ] && [ "$panel" != white ]
}

# Saves a window's picture as PNG without time stamps, so that the same picture is the same file.
save_window() {
  mkdir -p "$(dirname "$2")"
  import -window "$1" -define png:exclude-chunks=date,time "$2"
}

program_ended() { ! kill -0 "$1" 2>/dev/null; }
