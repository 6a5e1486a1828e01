#!/usr/bin/env bash
# scripts/check-tools.sh on a PATH that holds none of the programs the tests call: it fails, and names each missing
# program with the Debian package that brings it and what needs it; on the machine's own PATH it passes.
#   Tests/scripts/check-tools-test.sh
set -euo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
bare="$(mktemp -d)"
trap 'rm -rf "$bare"' EXIT
# Only what the check itself runs.
for program in bash dirname; do
  ln -s "$(command -v "$program")" "$bare/$program"
done
status=0
output="$(PATH="$bare" "$source_root/scripts/check-tools.sh" 2>&1)" || status=$?
fail() {
  echo "FAIL: $*"
  echo "$output"
  exit 1
}
[[ $status -eq 1 ]] || fail "the check exited $status on a bare PATH, not 1"
for missing in "llvm-symbolizer is missing (Debian package llvm, " "hb-shape is missing (Debian package libharfbuzz-bin, " \
               "gpsbabel is missing (Debian package gpsbabel, " "chromium is missing (Debian package chromium, "; do
  grep -qF "error: $missing" <<<"$output" || fail "not named: $missing"
done
"$source_root/scripts/check-tools.sh" || fail "the check refused the machine's own PATH"
echo "check-tools names each missing program with its package, and passes where all are there"
