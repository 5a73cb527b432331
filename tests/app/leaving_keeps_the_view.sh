#!/usr/bin/env bash
# Runs leaving_keeps_the_view.py in a virtual display and on a session bus of its own, as a
# desktop has them: CI has neither, and without a bus the accessibility bridge's failed
# lookup leaks inside libdbus, which the sanitizer build reports.
set -euo pipefail
for tool in xvfb-run xauth xdotool dbus-run-session; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing; run scripts/install-deps" >&2; exit 1; }
done
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch
# A machine shared by several people may give each a range of display numbers.
if [ -n "${BREVASK_TEST_DISPLAY:-}" ]; then server=(-n "$BREVASK_TEST_DISPLAY"); else server=(-a); fi
xvfb-run "${server[@]}" -s "-screen 0 1600x1000x24 -nolisten tcp" \
  dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/leaving_keeps_the_view.py" "$1"
