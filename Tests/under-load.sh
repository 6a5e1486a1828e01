#!/usr/bin/env bash
# Runs test suites again and again, each time in a fresh process, while busy loops hold every core, for a bounded
# time or a number of rounds: faults of timing, above all those at a process's exit, show under load that a quiet
# machine hides.
#   Tests/under-load.sh SECONDS BINARY FILTER [BINARY FILTER ...]
#   Tests/under-load.sh --rounds N BINARY FILTER [BINARY FILTER ...]
#   Tests/under-load.sh SECONDS -- COMMAND [ARGUMENT ...]    (a command that is no test binary, such as a fuzz run)
#   Tests/under-load.sh SECONDS --own-load -- COMMAND [ARGUMENT ...]
# With --own-load the command itself is the load: it runs again and again in as many processes at once as there are
# cores and one more, each beside the others, and no busy loop spins (for a command that keeps its core busy, such
# as fuzz runs: the cores do the runs' work instead of the loops', so a budget holds more of them).
# With --rounds the suites run N times in all, each round in a process of its own, all at once (suites that mostly wait
# on sockets and timers, a tenth of a core each, leave the cores to the loops): the same exits beside the same others
# on 2 cores as on 15, and the loops spin for one round's time, not for a budget nor for rounds one after another.
# Each run of a timed budget or of rounds has 300 s, so that a hung one is named within it. With a budget of 0 (one
# round) a run is judged by its results alone, however long the load makes it: the caller's time limit is the guard
# of a hang.
set -euo pipefail

usage() {
  echo "usage: $0 SECONDS|--rounds N BINARY FILTER [BINARY FILTER ...]" >&2
  echo "       $0 SECONDS [--own-load] -- COMMAND [ARGUMENT ...]" >&2
  exit 2
}
rounds_wanted=0
if [[ "${1:-}" == "--rounds" ]]; then
  rounds_wanted="${2:-}"
  [[ "$rounds_wanted" =~ ^[1-9][0-9]*$ ]] || usage
  budget=0
  shift 2
else
  budget="${1:-}"
  [[ "$budget" =~ ^[0-9]+$ ]] || usage
  shift
fi
own_load=false
if [[ "${1:-}" == "--own-load" ]]; then
  own_load=true
  shift
  [[ "${1:-}" == "--" ]] || usage
fi
command=()
if [[ "${1:-}" == "--" ]]; then
  shift
  (( $# >= 1 )) || usage
  command=("$@")
else
  (( $# >= 2 && $# % 2 == 0 )) || usage
fi
(( rounds_wanted == 0 || ${#command[@]} == 0 )) || usage

load=()
stop_load() {
  for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Reaped, so that none outlives the run.
  (( ${#load[@]} == 0 )) || wait "${load[@]}" 2>/dev/null || true
}
trap stop_load EXIT
if ! $own_load; then
  for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    load+=("$!")
  done
fi

cap=()
(( budget > 0 || rounds_wanted > 0 )) && cap=(timeout 300)

logs="$(mktemp -d)"
trap 'stop_load; rm -rf "$logs"' EXIT
args=("$@")
end=$((SECONDS + budget))

# The rounds of one process of the run, until the budget is spent (one at least) or it has run its share of the
# rounds wanted: "passed N" in its log's last line, or the failed round's output and "failed".
rounds() {
  local log="$1" share="$2" rounds=0
  while (( rounds == 0 || (share > 0 ? rounds < share : SECONDS < end) )); do
    if (( ${#command[@]} > 0 )); then
      if ! "${cap[@]}" "${command[@]}" >"$log.round" 2>&1; then
        tail -n 40 "$log.round" >"$log"
        echo "round $((rounds + 1)): ${command[*]} failed under load" >>"$log"
        echo "failed $rounds" >>"$log"
        return 1
      fi
    else
      for (( i = 0; i < ${#args[@]}; i += 2 )); do
        if ! "${cap[@]}" "${args[i]}" --gtest_filter="${args[i + 1]}" --gtest_brief=1 >"$log.round" 2>&1; then
          cat "$log.round" >"$log"
          echo "round $((rounds + 1)): ${args[i]} --gtest_filter=${args[i + 1]} failed under load" >>"$log"
          echo "failed $rounds" >>"$log"
          return 1
        fi
      done
    fi
    rounds=$((rounds + 1))
  done
  echo "passed $rounds" >"$log"
}

processes=1
$own_load && processes=$(( $(nproc) + 1 ))
(( rounds_wanted > 0 )) && processes=$rounds_wanted
workers=()
for (( p = 0; p < processes; ++p )); do
  # One round each of the rounds wanted.
  share=0
  (( rounds_wanted > 0 )) && share=1
  rounds "$logs/$p" "$share" &
  workers+=("$!")
done
passed=0
failed=0
# A process that ended with no line of its own (killed) counts as failed, none of its rounds passed; the others are
# still waited for.
for (( p = 0; p < processes; ++p )); do
  wait "${workers[p]}" || true
  last="$(tail -n 1 "$logs/$p" 2>/dev/null || true)"
  if [[ ! "$last" =~ ^(passed|failed)\ ([0-9]+)$ ]]; then
    echo "process $((p + 1)) of the run ended without its result"
    failed=$((failed + 1))
    continue
  fi
  if [[ "${BASH_REMATCH[1]}" == failed ]]; then
    head -n -1 "$logs/$p"
    failed=$((failed + 1))
  fi
  passed=$((passed + BASH_REMATCH[2]))
done
echo "$passed passed, $failed failed"
(( failed == 0 ))
