#!/usr/bin/env bash
# The command line as a shell sees it: help and version succeed on standard output, and a word
# the program does not know prints the usage on standard error and exits 2.
set -u
program=$1
version=$2
failed=0
check() { echo "command_line: $*" >&2; failed=1; }

for flag in --help -h; do
  out=$("$program" "$flag" 2>/dev/null) || check "$flag exits $?"
  for option in --screenshot --draw --exercise --seed --quit-after-first-frame --version; do
    grep -q -- "$option" <<<"$out" || check "$flag does not mention $option"
  done
done
out=$("$program" --version) || check "--version exits $?"
[ "$out" = "brevask $version" ] || check "--version prints '$out'"
err=$("$program" --no-such-option 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || check "an unknown option exits $status"
grep -q usage <<<"$err" || check "an unknown option prints no usage on standard error"
exit $failed
