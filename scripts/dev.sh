#!/usr/bin/env bash
# Set-up and build entry point.
#   scripts/dev.sh run    install dependencies, build and run the host program, then the interface's demo in both
#                         flavours (scripts/api-demo.sh)
#   scripts/dev.sh test   install dependencies, build with sanitizers, check that every header compiles alone, run
#                         every test and fuzz
#   scripts/dev.sh quick  the same build, then only the quick tests (Tests/, labelled quick; the integration tests
#                         of IntegrationTests/ read the built maps of the extracts or run peer tools)
#   scripts/dev.sh bench  install dependencies, build optimised and run the benchmarks
#   scripts/dev.sh tsan [CTEST ARGS]  build the tests with ThreadSanitizer (build/tsan) and run them, or the
#                                     suites the arguments select (e.g. -R 'LibraryTests\.CHttp')
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="$(nproc)"
# Each phase's wall and processor time, printed when the command ends.
source scripts/phases.sh

configure() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

# The ten slowest steps in the Ninja log of a tree (wall seconds; a step built again counts once, as last built),
# so that growth of the build stays visible.
slowest_steps() {
  echo "Slowest build steps of $1 (s):"
  awk -F'\t' '!/^#/ { took[$4] = ($2 - $1) / 1000 } END { for (step in took) printf "%8.1f  %s\n", took[step], step }' \
    "$1/.ninja_log" | sort -rn | sed -n '1,10p'  # sed reads to the end: head would break the pipe under pipefail
}

# One clang tree for the tests and the fuzz targets, with ASan and UBSan. The benchmarks are built there too,
# unoptimised and in units of several files (a minute and a half of processor time), but not run, so that they keep
# building.
build_tests() {
  phase "install" scripts/install-deps.sh
  CC=clang CXX=clang++ phase "configure" configure build/test -DCMAKE_BUILD_TYPE=Debug -DMORVA_SANITIZE=ON \
    -DMORVA_BUILD_TESTS=ON -DMORVA_BUILD_FUZZERS=ON -DMORVA_BUILD_BENCHMARKS=ON -DMORVA_WERROR=ON
  phase "layer check" scripts/check-layers.sh build/test
  phase "build" cmake --build build/test -j "$jobs"
  slowest_steps build/test
}

# Two entries more than cores: some entries mostly wait (replays paced in real time, deadlines), and the load test's
# busy loops would take the cores they leave idle.
run_tests() {
  phase "$1" env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/test --output-on-failure -j "$((jobs + 2))" "${@:2}"
}

case "${1:-}" in
  run)
    phase "install" scripts/install-deps.sh
    phase "configure" configure build/release -DCMAKE_BUILD_TYPE=Release
    phase "build host" cmake --build build/release --target MorvaHost -j "$jobs"
    phase "host run" build/release/Apps/MorvaHost
    phase "build api demo" cmake --build build/release --target MorvaApiDemo MorvaApiDemoObjC -j "$jobs"
    phase "api demo run" scripts/api-demo.sh build/release
    ;;
  test)
    build_tests
    phase "header check" scripts/check-headers.sh build/test
    run_tests "tests"
    phase "fuzz" scripts/fuzz.sh build/test
    ;;
  quick)
    build_tests
    run_tests "quick tests" -L quick
    ;;
  tsan)
    scripts/install-deps.sh
    CC=clang CXX=clang++ configure build/tsan -DCMAKE_BUILD_TYPE=Debug -DMORVA_TSAN=ON -DMORVA_BUILD_TESTS=ON \
      -DMORVA_WERROR=ON
    cmake --build build/tsan -j "$jobs"
    TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp halt_on_error=1 second_deadlock_stack=1" \
      ctest --test-dir build/tsan --output-on-failure -j "$jobs" "${@:2}"
    ;;
  bench)
    scripts/install-deps.sh
    configure build/bench -DCMAKE_BUILD_TYPE=Release -DMORVA_BUILD_BENCHMARKS=ON
    cmake --build build/bench -j "$jobs"
    for bench in build/bench/Benchmarks/*/*Benchmarks; do "$bench"; done
    ;;
  *)
    echo "usage: scripts/dev.sh run|test|quick|bench|tsan" >&2
    exit 2
    ;;
esac
