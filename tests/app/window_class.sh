#!/usr/bin/env bash
# The window's X11 class is the desktop entry's StartupWMClass, so a dock ties the running
# window to its launcher. Runs in a virtual display of its own.
# usage: window_class.sh BREVASK_BINARY DESKTOP_FILE
set -u
if [ "${1:-}" = "--inside" ]; then
  program=$2
  class=$3
  "$program" >/dev/null 2>&1 &
  pid=$!
  # The deadline is generous for a busy machine; the search ends as soon as the window maps.
  found=$(timeout 120 xdotool search --sync --onlyvisible --class "^$class\$" 2>/dev/null | head -n 1)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -z "$found" ]; then
    echo "window_class: no window of class '$class' appeared" >&2
    exit 1
  fi
  exit 0
fi
program=$1
desktop=$2
class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
if [ -z "$class" ]; then
  echo "window_class: $desktop has no StartupWMClass" >&2
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export BREVASK_DATA_DIR=$scratch HOME=$scratch XDG_RUNTIME_DIR=$scratch
xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" bash "$0" --inside "$program" "$class"
