#!/usr/bin/env bash
# scripts/speed-guard.py over a small tree whose benchmark program is a stand-in that reports the CPU times it is
# told: ratios within twice the kept ones pass; one beyond fails with both ratios and both times, after it is
# measured again; a slow first measure that the second does not repeat passes; the lowest repetition is the one
# that counts; --keep writes the run's ratios into the kept file.
#   Tests/scripts/speed-guard-test.sh
set -euo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir -p scripts Benchmarks build/Benchmarks/Fake
cp "$source_root/scripts/speed-guard.py" scripts/

cat >Benchmarks/speed-guard.txt <<'EOF'
# program       case        baseline     ratio
FakeBenchmarks  BM_Route/0  BM_Floor/0   4
FakeBenchmarks  BM_Search   BM_Lookups   10
EOF

# The stand-in: each run reads its CPU times (milliseconds, "name=first,second,..." per repetition) from the next
# line of times.txt, the last line again once they run out, and writes them as Google Benchmark's JSON does.
cat >build/Benchmarks/Fake/FakeBenchmarks <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
for argument in "$@"; do
  case "$argument" in --benchmark_out=*) out="${argument#--benchmark_out=}" ;; esac
done
runs="$(cat "$TIMES.count" 2>/dev/null || echo 0)"
echo $((runs + 1)) >"$TIMES.count"
line="$(sed -n "$((runs + 1))p" "$TIMES")"
[[ -n "$line" ]] || line="$(tail -n 1 "$TIMES")"
{
  echo '{"benchmarks": ['
  separator=""
  for entry in $line; do
    name="${entry%%=*}"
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
export TIMES="$tree/times.txt"

# guard LINE...: runs the guard with these lines of times; its output and status in $output and $status.
guard() {
  printf '%s\n' "$@" >"$TIMES"
  rm -f "$TIMES.count"
  status=0
  output="$(scripts/speed-guard.py build 2>&1)" || status=$?
}
fail() {
  echo "FAIL: $*"
  echo "$output"
  exit 1
}

# Within twice: 7 against 4 and 19 against 10; the lowest repetition counts (28 ms, not 90).
guard "BM_Route/0=28,90,30 BM_Floor/0=4,4,5 BM_Search=19 BM_Lookups=1"
[[ $status -eq 0 ]] || fail "ratios within twice the kept ones failed"
grep -q "^2 ratios within twice the kept ones$" <<<"$output" || fail "the pass was not reported"

# Beyond: the search at 25 against the kept 10, in both measures.
guard "BM_Route/0=28 BM_Floor/0=4 BM_Search=25 BM_Lookups=1"
[[ $status -eq 1 ]] || fail "a ratio beyond twice the kept one passed"
grep -q "^error: FakeBenchmarks BM_Search: 25 times BM_Lookups, more than twice the kept 10 (25 ms against 1 ms of CPU)$" \
  <<<"$output" || fail "the failure does not give both ratios and both times"
[[ "$(cat "$TIMES.count")" -eq 2 ]] || fail "the failing pair was not measured again"

# A slow first measure that the second does not repeat.
guard "BM_Route/0=28 BM_Floor/0=4 BM_Search=25 BM_Lookups=1" "BM_Search=12 BM_Lookups=1"
[[ $status -eq 0 ]] || fail "a burst in the first measure alone failed the run"

# --keep writes the ratios of the run, the comments left as they are.
printf '%s\n' "BM_Route/0=30 BM_Floor/0=4 BM_Search=25 BM_Lookups=1" >"$TIMES"
rm -f "$TIMES.count"
scripts/speed-guard.py --keep build >/dev/null
grep -q "^# program" Benchmarks/speed-guard.txt || fail "--keep dropped the comments"
grep -q "^FakeBenchmarks *BM_Route/0 *BM_Floor/0 *7.5$" Benchmarks/speed-guard.txt || fail "--keep did not write 7.5"
grep -q "^FakeBenchmarks *BM_Search *BM_Lookups *25$" Benchmarks/speed-guard.txt || fail "--keep did not write 25"
guard "BM_Route/0=30 BM_Floor/0=4 BM_Search=25 BM_Lookups=1"
[[ $status -eq 0 ]] || fail "the kept ratios did not pass the run they came from"
echo "speed-guard passes ratios within twice the kept ones, fails one beyond with both figures, and keeps a run's"
