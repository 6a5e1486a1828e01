#!/usr/bin/env bash
# Set-up and build entry point.
#   scripts/dev.sh run    install dependencies, build and run the host program (build/release: g++, optimised), then
#                         the interface's demo in both flavours (scripts/api-demo.sh)
#   scripts/dev.sh test   install dependencies, check that the programs the tests call are there, build with clang
#                         and sanitizers (build/test), check that every header and source file compiles alone, run
#                         every test and fuzz; then build the benchmarks in the host's tree and run the speed guard
#                         there
#   scripts/dev.sh quick  the clang build, then only the quick tests (Tests/, labelled quick; the integration tests
#                         of IntegrationTests/ read the built maps of the extracts or run peer tools)
#   scripts/dev.sh bench  install dependencies, build the benchmarks in the host's tree and run them all
#   scripts/dev.sh guard [--keep]  build the benchmarks in the host's tree and run the speed guard; --keep runs it five
#                                  times and writes the median ratios into Benchmarks/speed-guard.txt (a change that
#                                  moves one keeps it so), refusing a row whose five runs spread more than 1.2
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

# One clang tree for the tests and the fuzz targets, with ASan and UBSan. The benchmarks are built in the host's
# tree, optimised, where the speed guard runs them.
build_tests() {
  phase "install" scripts/install-deps.sh
  phase "tool check" scripts/check-tools.sh
  CC=clang CXX=clang++ phase "configure" configure build/test -DCMAKE_BUILD_TYPE=Debug -DMORVA_SANITIZE=ON \
    -DMORVA_BUILD_TESTS=ON -DMORVA_BUILD_FUZZERS=ON -DMORVA_BUILD_BENCHMARKS=OFF -DMORVA_WERROR=ON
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

# The host's tree, g++ and optimised, holds the benchmarks too: the engine compiles once with g++ for both. Each
# benchmark file is compiled alone there. Its warnings fail the build, as the clang tree's do: it is the tree where g++
# compiles our code.
configure_release() {
  phase "configure release" configure build/release -DCMAKE_BUILD_TYPE=Release -DMORVA_BUILD_BENCHMARKS=ON \
    -DMORVA_WERROR=ON
}

build_benchmarks() {
  configure_release
  phase "build benchmarks" cmake --build build/release -j "$jobs"
}

case "${1:-}" in
  run)
    phase "install" scripts/install-deps.sh
    configure_release
    phase "build host" cmake --build build/release --target MorvaHost -j "$jobs"
    phase "host run" build/release/Apps/MorvaHost
    phase "build api demo" cmake --build build/release --target MorvaApiDemo MorvaApiDemoObjC -j "$jobs"
    phase "api demo run" scripts/api-demo.sh build/release
    ;;
  test)
    build_tests
    phase "alone check" scripts/check-headers.sh build/test
    run_tests "tests"
    phase "fuzz" scripts/fuzz.sh build/test
    # Last, on a machine that nothing else of the run keeps busy.
    build_benchmarks
    phase "speed guard" scripts/speed-guard.py build/release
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
    phase "install" scripts/install-deps.sh
    build_benchmarks
    for bench in build/release/Benchmarks/*/*Benchmarks; do "$bench"; done
    ;;
  guard)
    build_benchmarks
    keep=()
    [[ "${2:-}" == "--keep" ]] && keep=(--keep --runs 5)
    phase "speed guard" scripts/speed-guard.py "${keep[@]}" build/release
    ;;
  *)
    echo "usage: scripts/dev.sh run|test|quick|bench|guard [--keep]|tsan" >&2
    exit 2
    ;;
esac
