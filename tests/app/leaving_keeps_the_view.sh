#!/usr/bin/env bash
# Runs leaving_keeps_the_view.py in a virtual display of its own: CI has none.
set -euo pipefail
for tool in xvfb-run xauth xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing; run scripts/install-deps" >&2; exit 1; }
done
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A machine shared by several people may give each a range of display numbers.
if [ -n "${BREVASK_TEST_DISPLAY:-}" ]; then server=(-n "$BREVASK_TEST_DISPLAY"); else server=(-a); fi
exec xvfb-run "${server[@]}" -s "-screen 0 1600x1000x24 -nolisten tcp" \
  /usr/bin/python3 "$(dirname "$0")/leaving_keeps_the_view.py" "$1"
