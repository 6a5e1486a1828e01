#!/usr/bin/env bash
# Runs test suites pinned to one core of those this process may use: the thread code reads its cores when it
# loads, and takes its single-core paths there (no spins). With --loaded other work holds that core meanwhile: the
# suites run two at a time there, each the other's load, and the last one left beside a busy loop (Tests/under-load.sh,
# one round); the suites that run on the engine's virtual clock must come out as on a quiet machine, whatever their
# deadlines. Their results alone judge them, however long the load makes them: the caller's time limit is the guard
# of a hang. Give the suites that wait most first, the shortest last, so that the loop runs least.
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
if ! $loaded; then
  while (( $# > 0 )); do
    taskset -c "$core" "$1" --gtest_filter="$2" --gtest_brief=1
    shift 2
  done
  exit 0
fi

suites=("$@")
count=$(( ${#suites[@]} / 2 ))
logs="$(mktemp -d)"
declare -A running=()  # suite index by process id
stop() {
  for pid in "${!running[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$logs"
}
trap stop EXIT
start() {
  taskset -c "$core" "${suites[$1 * 2]}" --gtest_filter="${suites[$1 * 2 + 1]}" --gtest_brief=1 >"$logs/$1" 2>&1 &
  running[$!]=$1
}

next=0
while (( next < count && ${#running[@]} < 2 )); do
  start $next
  next=$((next + 1))
done
while (( ${#running[@]} > 0 )); do
  if (( next == count && ${#running[@]} == 1 )); then
    # The last suite left: a busy loop holds the core beside it until it ends.
    pid="${!running[*]}"
    index="${running[$pid]}"
    unset "running[$pid]"
    if ! taskset -c "$core" "$(dirname "$0")/under-load.sh" 0 -- tail --pid="$pid" -f /dev/null >/dev/null; then
      echo "the busy loop beside the last suite failed"
      exit 1
    fi
    wait "$pid" && status=0 || status=$?
  else
    wait -n -p pid && status=0 || status=$?
    index="${running[$pid]}"
    unset "running[$pid]"
  fi
  if (( status != 0 )); then
    cat "$logs/$index"
    echo "${suites[index * 2]} --gtest_filter=${suites[index * 2 + 1]} failed on a loaded core"
    exit 1
  fi
  if (( next < count )); then
    start $next
    next=$((next + 1))
  fi
done
echo "$count suites passed on a loaded core"
