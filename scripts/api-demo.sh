#!/usr/bin/env bash
# Runs the program that uses the engine as an application would (Apps/MorvaApiDemo) in both its flavours, the C++ one
# over the Morva:: interface and the Objective-C one over the MV classes, which print the same lines: prints them
# once, or on a difference both flavours' and exits 1; a flavour that fails says why and fails the run.
#   scripts/api-demo.sh [BUILD_DIR]     (a build folder where both are built; default build/release)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
programs="$build/Apps/MorvaApiDemo"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for flavour in MorvaApiDemo MorvaApiDemoObjC; do
  [ -x "$programs/$flavour" ] || { echo "error: $programs/$flavour not found: build it first" >&2; exit 2; }
  "$programs/$flavour" >"$work/$flavour.txt" || { echo "error: $flavour failed" >&2; exit 1; }
done
if ! diff -u --label "C++ (MorvaApiDemo)" --label "Objective-C (MorvaApiDemoObjC)" "$work/MorvaApiDemo.txt" \
     "$work/MorvaApiDemoObjC.txt"; then
  echo "error: the two flavours printed different lines (above)" >&2
  exit 1
fi
cat "$work/MorvaApiDemo.txt"
