#!/usr/bin/env bash
# The manual page renders without a complaint from man, and names every option and variable
# the help names: both are written from one table, and this is where a drift would show.
set -u
program=$1
page=$2
failed=0
check() { echo "manual_page: $*" >&2; failed=1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
MANWIDTH=80 man --warnings -E ascii -l "$page" >"$scratch/page.txt" 2>"$scratch/warnings.txt" ||
  check "man -l $page exits $?"
[ ! -s "$scratch/warnings.txt" ] || check "man warns: $(cat "$scratch/warnings.txt")"
# The rendered page as one line of words, free of man's hyphenation and line breaks.
rendered=$(tr -s ' \n' '  ' <"$scratch/page.txt")
help=$("$program" --help)
words=$(grep -oE -- '(-[a-z], )?--[a-z-]+(=[A-Za-z]+)?|^  [A-Z_]{4,}' <<<"$help" | sed 's/^  //')
[ -n "$words" ] || check "found no options in --help"
while IFS= read -r word; do
  grep -qF -- "$word" <<<"$rendered" || check "the manual page lacks $word"
done <<<"$words"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT BUGS; do
  grep -q "^$section" "$scratch/page.txt" || check "the manual page has no $section"
done
exit $failed
