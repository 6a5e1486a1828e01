#!/usr/bin/env bash
# Runs test suites again and again, each time in a fresh process, while busy loops hold every core, for a bounded
# time: faults of timing, above all those at a process's exit, show under load that a quiet machine hides.
#   Tests/under-load.sh SECONDS BINARY FILTER [BINARY FILTER ...]
#   Tests/under-load.sh SECONDS -- COMMAND [ARGUMENT ...]    (a command that is no test binary, such as a fuzz run)
# Each run of a timed budget has 300 s, so that a hung one is named within it. With a budget of 0 (one round) a run
# is judged by its results alone, however long the load makes it: the caller's time limit is the guard of a hang.
set -euo pipefail

usage() {
  echo "usage: $0 SECONDS BINARY FILTER [BINARY FILTER ...] | $0 SECONDS -- COMMAND [ARGUMENT ...]" >&2
  exit 2
}
budget="$1"
shift
command=()
if [[ "${1:-}" == "--" ]]; then
  shift
  (( $# >= 1 )) || usage
  command=("$@")
else
  (( $# >= 2 && $# % 2 == 0 )) || usage
fi

load=()
stop_load() {
  for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_load EXIT
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  load+=("$!")
done

cap=()
(( budget > 0 )) && cap=(timeout 300)

log="$(mktemp)"
trap 'stop_load; rm -f "$log"' EXIT
args=("$@")
rounds=0
end=$((SECONDS + budget))
while (( rounds == 0 || SECONDS < end )); do
  if (( ${#command[@]} > 0 )); then
    if ! "${cap[@]}" "${command[@]}" >"$log" 2>&1; then
      tail -n 40 "$log"
      echo "round $((rounds + 1)): ${command[*]} failed under load"
      echo "$rounds passed, 1 failed"
      exit 1
    fi
    rounds=$((rounds + 1))
    continue
  fi
  for (( i = 0; i < ${#args[@]}; i += 2 )); do
    if ! "${cap[@]}" "${args[i]}" --gtest_filter="${args[i + 1]}" --gtest_brief=1 >"$log" 2>&1; then
      cat "$log"
      echo "round $((rounds + 1)): ${args[i]} --gtest_filter=${args[i + 1]} failed under load"
      echo "$rounds passed, 1 failed"
      exit 1
    fi
  done
  rounds=$((rounds + 1))
done
echo "$rounds passed, 0 failed"
