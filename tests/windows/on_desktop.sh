#!/usr/bin/env bash
# Runs a command on the X display of xvfb-run with a window manager (openbox), as a Windows
# program expects a desktop: title bars, focus, a window that can be activated.
# Usage: xvfb-run -a on_desktop.sh COMMAND...
set -euo pipefail
openbox >/dev/null 2>&1 &
window_manager=$!
trap 'kill $window_manager 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.2
done
"$@"
