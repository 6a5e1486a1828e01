#!/usr/bin/env bash
# scripts/speed-guard.py over a small tree, a git repository of its own, whose benchmark programs are stand-ins that
# report the figures they are told: ratios within 1.3 times the kept ones pass; one beyond fails with both ratios and
# both figures, after it is measured again; a slow first measure that the second does not repeat passes; the lowest
# repetition is the one that counts; a figure named by a counter is the counter, of a case run once; the programs
# run on one core; --keep writes the ratios measured, the median of its runs, and refuses a row whose runs spread
# more than 1.2; a kept ratio more than 1.3 times the landed one fails unless a why line new to the change is below
# its row.
#   Tests/scripts/speed-guard-test.sh
set -euo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir -p scripts Benchmarks build/Benchmarks/Fake build/Benchmarks/Memory
cp "$source_root/scripts/speed-guard.py" scripts/

kept() {
  cat >Benchmarks/speed-guard.txt <<EOF
# program         case              baseline          ratio
FakeBenchmarks    BM_Route/0        BM_Floor/0        4
FakeBenchmarks    BM_Search         BM_Lookups        10
MemoryBenchmarks  BM_Drive:peak_MB  BM_Drive:maps_MB  ${1:-20}
${2:-}
EOF
}
kept

# The stand-ins: each run reads its figures from the next line of its own times file (times.txt.PROGRAM), the last
# line again once they run out, and writes them as Google Benchmark's JSON does: "name=first,second,..." CPU times
# (milliseconds) per repetition, "name:counter=value" a counter of the case's one entry. Each run adds its program,
# its repetitions and its cores to times.txt.runs.
cat >build/Benchmarks/Fake/FakeBenchmarks <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
for argument in "$@"; do
  case "$argument" in
    --benchmark_out=*) out="${argument#--benchmark_out=}" ;;
    --benchmark_repetitions=*) repetitions="${argument#--benchmark_repetitions=}" ;;
  esac
done
echo "$(basename "$0") repetitions=$repetitions cores=$(nproc)" >>"$TIMES.runs"
times="$TIMES.$(basename "$0")"
runs="$(cat "$times.count" 2>/dev/null || echo 0)"
echo $((runs + 1)) >"$times.count"
line="$(sed -n "$((runs + 1))p" "$times")"
[[ -n "$line" ]] || line="$(tail -n 1 "$times")"
{
  echo '{"benchmarks": ['
  separator=""
  for entry in $line; do
    name="${entry%%=*}"
    if [[ "$name" == *:* ]]; then
      printf '%s{"run_name": "%s/iterations:1", "run_type": "iteration", "cpu_time": 1, "time_unit": "ms", "%s": %s}\n' \
        "$separator" "${name%%:*}" "${name#*:}" "${entry#*=}"
      separator=","
      continue
    fi
    for cpu in $(tr "," " " <<<"${entry#*=}"); do
      printf '%s{"run_name": "%s/iterations:1/process_time", "run_type": "iteration", "cpu_time": %s, "time_unit": "ms"}\n' \
        "$separator" "$name" "$cpu"
      separator=","
    done
  done
  echo ']}'
} >"$out"
EOF
chmod +x build/Benchmarks/Fake/FakeBenchmarks
ln -s ../Fake/FakeBenchmarks build/Benchmarks/Memory/MemoryBenchmarks
export TIMES="$tree/times.txt"

git init -q -b main .
git -c user.name=guard -c user.email=guard@localhost commit -q --allow-empty -m "the landed change"

# guard [ARGUMENT...] -- LINE...: runs the guard with these lines of times for FakeBenchmarks, and those of $memory
# for MemoryBenchmarks; its output and status in $output and $status.
guard() {
  local arguments=()
  while [[ "$1" != "--" ]]; do arguments+=("$1"); shift; done
  shift
  printf '%s\n' "$@" >"$TIMES.FakeBenchmarks"
  printf '%s\n' "$memory" >"$TIMES.MemoryBenchmarks"
  rm -f "$TIMES".*.count "$TIMES.runs"
  status=0
  output="$(scripts/speed-guard.py "${arguments[@]}" build 2>&1)" || status=$?
}
fail() {
  echo "FAIL: $*"
  echo "$output"
  exit 1
}
memory="BM_Drive:peak_MB=200 BM_Drive:maps_MB=10"

# Within 1.3 times: 5 against 4, 12 against 10 and 20 against 20; the lowest repetition counts (20 ms, not 90).
guard -- "BM_Route/0=20,90,30 BM_Floor/0=4,4,5 BM_Search=12 BM_Lookups=1"
[[ $status -eq 0 ]] || fail "ratios within 1.3 times the kept ones failed"
grep -q "^3 ratios within 1.3 times the kept ones$" <<<"$output" || fail "the pass was not reported"
grep -q "^FakeBenchmarks repetitions=5 cores=1$" "$TIMES.runs" || fail "the timed cases did not run 5 times on one core"
grep -q "^MemoryBenchmarks repetitions=1 cores=1$" "$TIMES.runs" || fail "the counters' case did not run once on one core"

# Beyond: the search at 14 against the kept 10, in both measures; the drive's memory at 27 against 20.
memory="BM_Drive:peak_MB=270 BM_Drive:maps_MB=10"
guard -- "BM_Route/0=20 BM_Floor/0=4 BM_Search=14 BM_Lookups=1"
[[ $status -eq 1 ]] || fail "a ratio beyond 1.3 times the kept one passed"
grep -q "^error: FakeBenchmarks BM_Search: 14 times BM_Lookups, more than 1.3 times the kept 10 (14 ms against 1 ms)$" \
  <<<"$output" || fail "the failure does not give both ratios and both times"
grep -q "^error: MemoryBenchmarks BM_Drive:peak_MB: 27 times BM_Drive:maps_MB, more than 1.3 times the kept 20 (270 against 10)$" \
  <<<"$output" || fail "the memory's failure does not give both ratios and both figures"
[[ "$(grep -c "^FakeBenchmarks" "$TIMES.runs")" -eq 2 ]] || fail "the failing pair was not measured again"

# A slow first measure that the second does not repeat.
memory="BM_Drive:peak_MB=200 BM_Drive:maps_MB=10"
guard -- "BM_Route/0=20 BM_Floor/0=4 BM_Search=14 BM_Lookups=1" "BM_Search=12 BM_Lookups=1"
[[ $status -eq 0 ]] || fail "a burst in the first measure alone failed the run"

# --keep writes the median ratios of its runs, the comments left as they are; a row that spreads more than 1.2 over
# the runs is refused, and nothing written.
guard --keep --runs 3 -- "BM_Route/0=30 BM_Floor/0=4 BM_Search=25 BM_Lookups=1" \
  "BM_Route/0=28 BM_Floor/0=4 BM_Search=24 BM_Lookups=1" "BM_Route/0=31 BM_Floor/0=4 BM_Search=26 BM_Lookups=1"
[[ $status -eq 0 ]] || fail "--keep of steady runs failed"
grep -q "^# program" Benchmarks/speed-guard.txt || fail "--keep dropped the comments"
grep -q "^FakeBenchmarks *BM_Route/0 *BM_Floor/0 *7.5$" Benchmarks/speed-guard.txt || fail "--keep did not write 7.5"
grep -q "^FakeBenchmarks *BM_Search *BM_Lookups *25$" Benchmarks/speed-guard.txt || fail "--keep did not write 25"
guard -- "BM_Route/0=30 BM_Floor/0=4 BM_Search=25 BM_Lookups=1"
[[ $status -eq 0 ]] || fail "the kept ratios did not pass the run they came from"
cp Benchmarks/speed-guard.txt kept.txt
guard --keep --runs 3 -- "BM_Route/0=30 BM_Floor/0=4 BM_Search=25 BM_Lookups=1" \
  "BM_Route/0=40 BM_Floor/0=4 BM_Search=25 BM_Lookups=1" "BM_Route/0=30 BM_Floor/0=4 BM_Search=25 BM_Lookups=1"
[[ $status -eq 1 ]] || fail "--keep of a row spread over its runs passed"
grep -q "^error: FakeBenchmarks BM_Route/0: its ratio spread 1.33 over 3 runs (7.5, 10, 7.5), more than 1.2: not kept$" \
  <<<"$output" || fail "the spread row was not named with its runs"
cmp -s kept.txt Benchmarks/speed-guard.txt || fail "a refused --keep wrote the kept file"

# Against the landed change: a kept ratio 1.5 times the landed one fails before any measure unless a why line new
# to the change is below its row.
kept 20
git add Benchmarks/speed-guard.txt
git -c user.name=guard -c user.email=guard@localhost commit -q -m "kept 20"
git checkout -q -b change
kept 30
memory="BM_Drive:peak_MB=300 BM_Drive:maps_MB=10"
guard -- "BM_Route/0=20 BM_Floor/0=4 BM_Search=12 BM_Lookups=1"
[[ $status -eq 1 ]] || fail "a loss of 1.5 times against the landed change passed"
grep -q "^error: MemoryBenchmarks BM_Drive:peak_MB: the kept ratio 30 is 1.50 times the landed 20 ([0-9a-f]*), and the change does not say why" \
  <<<"$output" || fail "the loss was not named with both ratios"
[[ ! -e "$TIMES.runs" ]] || fail "a loss against the landed change was measured first"
kept 30 "  why: the drive keeps its whole trajectory now"
guard -- "BM_Route/0=20 BM_Floor/0=4 BM_Search=12 BM_Lookups=1"
[[ $status -eq 0 ]] || fail "a loss that says why failed"
grep -q "because: the drive keeps its whole trajectory now$" <<<"$output" || fail "the reason was not printed"
git -c user.name=guard -c user.email=guard@localhost commit -q -am "kept 30, saying why"
git checkout -q main
git merge -q change
git checkout -q -b next
kept 45 "  why: the drive keeps its whole trajectory now"
memory="BM_Drive:peak_MB=450 BM_Drive:maps_MB=10"
guard -- "BM_Route/0=20 BM_Floor/0=4 BM_Search=12 BM_Lookups=1"
[[ $status -eq 1 ]] || fail "a landed change's why excused the next loss"
echo "speed-guard passes ratios within 1.3 times the kept ones, fails one beyond with both figures, keeps steady runs'" \
  "and fails a loss against the landed change that does not say why"
