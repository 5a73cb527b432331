#!/usr/bin/env bash
# Every picture the README shows is one that make pictures renders, and every picture it renders
# is shown: the README never keeps a picture of an older application.
set -euo pipefail
root=$1
shown=$(grep -o 'docs/[a-z_]*\.png' "$root/README.md" | sort -u)
rendered=$(awk 'NF == 6 && $1 !~ /^#/ { print "docs/" $1 ".png" }' \
  <(sed -n '/^pictures="/,/^"/p' "$root/scripts/pictures") | sort -u)
if [ "$shown" != "$rendered" ]; then
  echo "README shows:"; echo "$shown"
  echo "make pictures renders:"; echo "$rendered"
  exit 1
fi
for picture in $shown; do
  [ -f "$root/$picture" ] || { echo "missing $picture"; exit 1; }
done
