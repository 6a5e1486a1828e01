#!/usr/bin/env bash
# Runs test suites pinned to one core of those this process may use: the thread code reads its cores when it
# loads, and takes its single-core paths there (no spins). With --loaded a busy loop holds that core meanwhile
# (Tests/under-load.sh, one round): the suites that run on the engine's virtual clock must come out as on a quiet
# machine, whatever their deadlines.
#   Tests/on-one-core.sh [--loaded] BINARY FILTER [BINARY FILTER ...]
set -euo pipefail

loaded=false
if [[ "${1:-}" == "--loaded" ]]; then
  loaded=true
  shift
fi
(( $# >= 2 && $# % 2 == 0 )) || { echo "usage: $0 [--loaded] BINARY FILTER [BINARY FILTER ...]" >&2; exit 2; }
allowed="$(taskset -cp $$)"
allowed="${allowed##*: }"
core="${allowed%%[-,]*}"
if $loaded; then
  exec taskset -c "$core" "$(dirname "$0")/under-load.sh" 0 "$@"
fi
while (( $# > 0 )); do
  taskset -c "$core" "$1" --gtest_filter="$2" --gtest_brief=1
  shift 2
done
