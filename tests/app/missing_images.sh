#!/usr/bin/env bash
# Without its images the program still starts, and says on the console which folders it tried.
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
err=$(cd "$scratch" && QT_QPA_PLATFORM=offscreen BREVASK_ASSET_DIR="$scratch/nowhere" \
  BREVASK_DATA_DIR="$scratch" "$program" --screenshot "$scratch/shot.png" 2>&1 >/dev/null)
status=$?
failed=0
[ $status -eq 0 ] || { echo "missing_images: exit $status" >&2; failed=1; }
for word in "$scratch/nowhere" "Folders tried" BREVASK_ASSET_DIR; do
  grep -qF -- "$word" <<<"$err" || { echo "missing_images: stderr lacks '$word':$err" >&2; failed=1; }
done
exit $failed
