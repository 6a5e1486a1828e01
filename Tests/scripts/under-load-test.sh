#!/usr/bin/env bash
# Tests/under-load.sh --rounds over stand-in suites, on one core (one busy loop, a process per round): the rounds
# asked for run in all, each suite in each; a failed round fails the run with its output and names the suite; a
# process of the run that ends without a word of its own (killed) counts as failed, and the others are still waited
# for and counted; bad arguments are refused with the usage.
#   Tests/scripts/under-load-test.sh
set -euo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
stand_ins="$(mktemp -d)"
trap 'rm -rf "$stand_ins"' EXIT
core="$(awk '/^Cpus_allowed_list/ { print $2 }' /proc/self/status | cut -d, -f1 | cut -d- -f1)"

# Each stand-in adds a line to runs.txt; "fail" says why and fails, "vanish" kills the process of the run it is in
# the first time it runs (the nearest process above it that runs the script), and passes after.
cat >"$stand_ins/pass" <<'EOF'
#!/usr/bin/env bash
echo "$0 $*" >>"$(dirname "$0")/runs.txt"
EOF
cat >"$stand_ins/fail" <<'EOF'
#!/usr/bin/env bash
echo "$0 $*" >>"$(dirname "$0")/runs.txt"
echo "the stand-in broke"
exit 1
EOF
cat >"$stand_ins/vanish" <<'EOF'
#!/usr/bin/env bash
echo "$0 $*" >>"$(dirname "$0")/runs.txt"
mkdir "$(dirname "$0")/vanished" 2>/dev/null || exit 0
pid=$PPID
while ! tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q under-load.sh; do
  pid="$(awk '{ print $4 }' "/proc/$pid/stat")"
done
kill -KILL "$pid"
EOF
chmod +x "$stand_ins/pass" "$stand_ins/fail" "$stand_ins/vanish"

status=0
output=""
run() {
  rm -rf "$stand_ins/runs.txt" "$stand_ins/vanished"
  touch "$stand_ins/runs.txt"
  status=0
  output="$(cd "$stand_ins" && taskset -c "$core" "$source_root/Tests/under-load.sh" "$@" 2>&1)" || status=$?
}
fail() {
  echo "FAIL: $*"
  echo "$output"
  exit 1
}
expect() {
  local want_status="$1" last_line="$2" runs="$3"
  [[ $status -eq $want_status ]] || fail "exited $status, not $want_status"
  [[ "$(tail -n 1 <<<"$output")" == "$last_line" ]] || fail "the last line is not \"$last_line\""
  [[ $(wc -l <"$stand_ins/runs.txt") -eq $runs ]] || fail "$(wc -l <"$stand_ins/runs.txt") runs, not $runs"
}

run --rounds 3 ./pass A ./pass B
expect 0 "3 passed, 0 failed" 6
run --rounds 4 ./fail A
expect 1 "0 passed, 4 failed" 4
grep -qF "the stand-in broke" <<<"$output" || fail "the failed round's output is not shown"
grep -qF "round 1: ./fail --gtest_filter=A failed under load" <<<"$output" || fail "the failed suite is not named"
run --rounds 4 ./vanish A
expect 1 "3 passed, 1 failed" 4
for arguments in "--rounds 0 ./pass A" "--rounds x ./pass A" "--rounds 2 ./pass" "--rounds 2 -- ./pass"; do
  # shellcheck disable=SC2086
  run $arguments
  [[ $status -eq 2 ]] || fail "$arguments: exited $status, not 2"
  grep -q "^usage: " <<<"$output" || fail "$arguments: no usage"
done
echo "under-load.sh runs the rounds asked for, and fails a run whose round failed or whose process vanished"
