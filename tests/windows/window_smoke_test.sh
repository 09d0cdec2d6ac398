#!/usr/bin/env bash
# The real quarvel.exe, from its package folder, on Qt's windows platform under Wine: the window
# opens at its size with its toolbar, a file named on the command line shows its dice plan, the
# Dice command writes the set (which the Linux program restores byte for byte) and the window
# closes from its menu. A screenshot of the dice plan is left in SCREENSHOT.
# Needs DISPLAY (an X server with a window manager) and WINEPREFIX; see scripts/windows-test.
# Usage: window_smoke_test.sh QUARVEL_EXE LINUX_CLI WORK_FOLDER SCREENSHOT
set -euo pipefail
source "$(dirname "$0")/wine_desktop.sh"
exe="$1"
linux_cli="$2"
work="$3"
screenshot="$4"

# The sample lies where a Windows user keeps videos, so that the plan shows the same path on
# every machine.
videos="$WINEPREFIX/drive_c/users/Public/Videos"
mkdir -p "$videos"
rm -f "$videos"/holiday-2026.mp4*
head -c 10000000 /dev/urandom >"$videos/holiday-2026.mp4"
rm -rf "$work"
mkdir -p "$work"

wine "$exe" 'C:\users\Public\Videos\holiday-2026.mp4' >"$work/wine.log" 2>&1 &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
window=$(wait_for_window '^Quarvel$') || fail "the window did not open"

# The client area is 427 x 320 inside a 2-pixel edge; the menu bar sits above it.
read -r width height < <(window_size "$window")
[ "$width" -eq 431 ] || fail "the window is $width pixels wide, not 431"
[ "$height" -gt 324 ] && [ "$height" -lt 360 ] || fail "the window is $height pixels high, not 324 and a menu bar"

# With the plan on show the panel below the toolbar is button-face grey like the toolbar, where
# the idle window shows white.
wait_until 20 panel_matches_toolbar "$window" || fail "no dice plan on show"
save_window "$window" "$screenshot"

# Actions > Dice File writes the set and asks whether to open the folder: No.
xdotool windowactivate --sync "$window" key --clearmodifiers alt+a d
wait_until 60 [ -f "$videos/holiday-2026.mp4-08.qvl" ] || fail "Dice wrote no set"
question=$(wait_for_window '^Quarvel$' "$window") || fail "no closing question after Dice"
xdotool windowactivate --sync "$question" key Escape
[ ! -e "$videos/holiday-2026.mp4-09.qvl" ] || fail "Dice wrote more than 8 diced files"

mkdir -p "$work/restored"
cp "$videos"/holiday-2026.mp4-*.qvl "$work/restored/"
(cd "$work/restored" && "$linux_cli" restore holiday-2026.mp4-01.qvl -q --no-sync) ||
  fail "Linux could not restore the set the window diced"
cmp -s "$videos/holiday-2026.mp4" "$work/restored/holiday-2026.mp4" || fail "the set restores wrongly"

# File > Exit ends the program.
xdotool windowactivate --sync "$window" key --clearmodifiers alt+f x
wait_until 20 program_ended "$program" || fail "the window did not close from File > Exit"
wait "$program" || fail "quarvel.exe ended with status $?"
trap - EXIT
echo "window_smoke_test: the window showed the dice plan, diced the file and closed; $screenshot"
