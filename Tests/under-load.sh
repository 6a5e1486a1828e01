#!/usr/bin/env bash
# Runs test suites again and again, each time in a fresh process, while busy loops hold every core, for a bounded
# time: faults of timing, above all those at a process's exit, show under load that a quiet machine hides.
#   Tests/under-load.sh SECONDS BINARY FILTER [BINARY FILTER ...]
set -euo pipefail

budget="$1"
shift
(( $# >= 2 && $# % 2 == 0 )) || { echo "usage: $0 SECONDS BINARY FILTER [BINARY FILTER ...]" >&2; exit 2; }

load=()
stop_load() {
  for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_load EXIT
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  load+=("$!")
done

log="$(mktemp)"
trap 'stop_load; rm -f "$log"' EXIT
args=("$@")
rounds=0
end=$((SECONDS + budget))
while (( rounds == 0 || SECONDS < end )); do
  for (( i = 0; i < ${#args[@]}; i += 2 )); do
    if ! timeout 300 "${args[i]}" --gtest_filter="${args[i + 1]}" --gtest_brief=1 >"$log" 2>&1; then
      cat "$log"
      echo "round $((rounds + 1)): ${args[i]} --gtest_filter=${args[i + 1]} failed under load"
      echo "$rounds passed, 1 failed"
      exit 1
    fi
  done
  rounds=$((rounds + 1))
done
echo "$rounds passed, 0 failed"
