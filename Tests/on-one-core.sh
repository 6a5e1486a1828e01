#!/usr/bin/env bash
# Runs test suites pinned to one core of those this process may use: the thread code reads its cores when it
# loads, and takes its single-core paths there (no spins, wakes held to the end of a pool task).
#   Tests/on-one-core.sh BINARY FILTER [BINARY FILTER ...]
set -euo pipefail

(( $# >= 2 && $# % 2 == 0 )) || { echo "usage: $0 BINARY FILTER [BINARY FILTER ...]" >&2; exit 2; }
allowed="$(taskset -cp $$)"
allowed="${allowed##*: }"
core="${allowed%%[-,]*}"
while (( $# > 0 )); do
  taskset -c "$core" "$1" --gtest_filter="$2" --gtest_brief=1
  shift 2
done
