#!/usr/bin/env bash
# Runs every libFuzzer target of a build folder configured with -DMORVA_BUILD_FUZZERS=ON (built beforehand; this
# builds nothing) within a total time budget, as many at once as there are cores, each for an equal share of the
# cores' time in the budget, at least 3 s (its seeds and 2 s of fuzzing), on seeds written afresh by the seed writer
# and the corpus kept from earlier runs.
#   scripts/fuzz.sh <build folder> [budget in seconds, default 150]
# Each finding's input is saved in <build folder>/fuzz/findings/<target>/ and named with its log; the run exits 1
# when there was one. Prints one line per target: runs, coverage (edges), features, seeds and corpus size.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: scripts/fuzz.sh <build folder> [budget in seconds]" >&2
  exit 2
fi
build="$(cd "$1" && pwd)"
budget="${2:-150}"
manifest="$build/fuzzers.tsv"
if [[ ! -f "$manifest" ]]; then
  echo "fuzz: no $manifest; configure the folder with -DMORVA_BUILD_FUZZERS=ON and build it first" >&2
  exit 2
fi

work="$build/fuzz"
rm -rf "$work/seeds" "$work/logs"
mkdir -p "$work/seeds" "$work/logs" "$work/corpus" "$work/findings"

# The targets write their input files for every run: a memory-backed temporary folder spares the disk.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi

seeds_writer="$(awk -F'\t' '$1 == "seeds" { print $3 }' "$manifest")"
if ! "$seeds_writer" "$work/seeds" >"$work/logs/seeds.log" 2>&1; then
  echo "fuzz: the seed writer failed:" >&2
  tail -n 20 "$work/logs/seeds.log" >&2
  exit 1
fi

mapfile -t targets < <(awk -F'\t' '$1 == "fuzzer"' "$manifest")
cores="$(nproc)"
share=$(( budget * cores / ${#targets[@]} ))
(( share < 3 )) && share=3

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# The leak check's options of the build, before any given, as the test registrations put them.
lsan="$(awk -F'\t' '$1 == "lsan" { print $2 }' "$manifest")"
export LSAN_OPTIONS="$lsan${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# One target's run; its status is the fuzzer's, and its log holds what it found.
fuzz_target() {
  local name="$1" binary="$2" max_len="$3" dictionary="$4"
  mkdir -p "$work/corpus/$name" "$work/seeds/$name" "$work/findings/$name"
  # libFuzzer stops once the whole seconds since its start exceed -max_total_time, a second past the limit: a
  # share of N seconds is N - 1 there.
  local options=(-max_total_time="$((share - 1))" -max_len="$max_len" -timeout=10 -close_fd_mask=3
                 -print_final_stats=1 -artifact_prefix="$work/findings/$name/")
  [[ "$dictionary" != "-" ]] && options+=(-dict="$dictionary")
  "$binary" "${options[@]}" "$work/corpus/$name" "$work/seeds/$name" >"$work/logs/$name.log" 2>&1
}

# The targets run side by side, one per core (each fuzzer runs on one thread), in the order of the manifest.
running=0
for line in "${targets[@]}"; do
  IFS=$'\t' read -r _ name binary max_len dictionary <<<"$line"
  if (( running == cores )); then
    wait -n || true
    running=$((running - 1))
  fi
  ( fuzz_target "$name" "$binary" "$max_len" "$dictionary" && touch "$work/logs/$name.passed" ) &
  running=$((running + 1))
done
wait

findings=0
for line in "${targets[@]}"; do
  IFS=$'\t' read -r _ name _ <<<"$line"
  log="$work/logs/$name.log"
  if [[ ! -f "$work/logs/$name.passed" ]]; then
    findings=$((findings + 1))
    echo "$name: FINDING; input and log:" >&2
    ls "$work/findings/$name"/* >&2 || true
    echo "$log" >&2
    grep -E "ERROR: |SUMMARY: |timeout after|what\(\)" "$log" >&2 || tail -n 20 "$log" >&2
    grep -m4 -E "^ +#[0-9]+ .* in .*/(SDK|Tests)/[^ ]*\.(cpp|h):[0-9]+" "$log" >&2 || true
    continue
  fi
  runs="$(awk '/stat::number_of_executed_units:/ { print $2 }' "$log")"
  done_line="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)"
  field() { sed -nE "s/.* $1: ([0-9]+).*/\\1/p" <<<"$done_line"; }
  seeds="$(find "$work/seeds/$name" -type f | wc -l)"
  printf '%-24s runs %-9s cov %-6s ft %-6s seeds %-3s corpus %s\n' "$name" "${runs:-?}" "$(field cov)" \
    "$(field ft)" "$seeds" "$(field corp)"
done
(( findings == 0 )) || exit 1
