#!/usr/bin/env bash
# Runs each fuzz target for a number of inputs from nothing, in a fresh temporary folder, and fails with the first
# that does not end cleanly (a finding, a leak at its exit).
#   Tests/Fuzz/fuzz-runs.sh RUNS TARGET [TARGET ...]
set -euo pipefail

(( $# >= 2 )) || { echo "usage: $0 RUNS TARGET [TARGET ...]" >&2; exit 2; }
runs="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in "$@"; do
  "$target" -runs="$runs" -close_fd_mask=3 -artifact_prefix="$work/" >"$work/log" 2>&1 || {
    grep -E "ERROR: |SUMMARY: " "$work/log" || tail -n 20 "$work/log"
    echo "$(basename "$target"): not a clean end after $runs runs"
    exit 1
  }
done
