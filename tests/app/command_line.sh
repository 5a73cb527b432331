#!/usr/bin/env bash
# The command line as a shell sees it: help and version succeed on standard output within 80
# columns, and a word the program does not take gets one line naming it on standard error and
# exit 2.
set -u
program=$1
version=$2
failed=0
check() { echo "command_line: $*" >&2; failed=1; }

for flag in --help -h; do
  out=$("$program" "$flag" 2>/dev/null) || check "$flag exits $?"
  for word in --screenshot --draw --exercise --seed --quit-after-first-frame --version \
    Environment: BREVASK_DATA_DIR BREVASK_ASSET_DIR LANGUAGE "Report faults"; do
    grep -q -- "$word" <<<"$out" || check "$flag does not mention $word"
  done
  wide=$(awk 'length > 80' <<<"$out")
  [ -z "$wide" ] || check "$flag has lines over 80 columns: $wide"
done
for flag in --version -v; do
  out=$("$program" "$flag") || check "$flag exits $?"
  [ "$(head -n 1 <<<"$out")" = "brevask $version" ] || check "$flag prints '$out'"
  grep -q "GPL-3.0-or-later" <<<"$out" || check "$flag names no licence"
done

# Refused before any window opens, so none of these needs a display.
for words in "-V" "--no-such-option" "stray" "--draw=many" "--attack"; do
  # shellcheck disable=SC2086
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $words 2>&1 >/dev/null)
  status=$?
  [ $status -eq 2 ] || check "'$words' exits $status"
  [ "$(wc -l <<<"$err")" -eq 1 ] || check "'$words' prints more than one line: $err"
  grep -qF -- "${words%%=*}" <<<"$err" || check "'$words' is not named in: $err"
  grep -qF -- "try 'brevask --help'" <<<"$err" || check "'$words' does not point to --help: $err"
done
exit $failed
