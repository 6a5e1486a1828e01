#!/usr/bin/env python3
"""The speed guard: a short pass of the headline benchmarks, each beside its baseline in the same process.

Benchmarks/speed-guard.txt names the cases, each with its baseline and the ratio of their CPU times that the last
landed run kept. A run measures each case and its baseline on the process's CPU clock (the engine's threads
included), several times in a shuffled order, and takes the lowest of each: load on the machine only ever adds to a
time. A ratio more than twice the kept one is measured once more, and fails, with both figures, when it stays so. Times alone are never compared: a slower machine
slows both sides.

  scripts/speed-guard.py [--keep] [BUILD_DIR]   (an optimised build folder with its benchmarks built; default
                                                 build/release)

--keep writes this run's ratios into Benchmarks/speed-guard.txt, as a change that moves a ratio does when it lands
(scripts/dev.sh guard --keep builds the benchmarks first).
"""
import json
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
KEPT = ROOT / "Benchmarks/speed-guard.txt"
REPETITIONS = 5
WORSE_FACTOR = 2.0
ROW = re.compile(r"^(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s*$")
# The suffixes Google Benchmark adds to a case's name for its settings.
SETTINGS = re.compile(r"(/(iterations:\d+|repeats:\d+|min_time:[0-9.]+|process_time|real_time|manual_time))+$")


def read_rows():
    """The kept file's lines, and its rows: (line number, program, case, baseline, ratio)."""
    lines = KEPT.read_text().splitlines()
    rows = []
    for number, line in enumerate(lines):
        if line.startswith("#") or not line.strip():
            continue
        match = ROW.match(line)
        if not match:
            sys.exit(f"error: {KEPT.relative_to(ROOT)}:{number + 1}: not 'program case baseline ratio': {line}")
        program, case, baseline, ratio = match.groups()
        rows.append((number, program, case, baseline, float(ratio)))
    return lines, rows


def lowest_cpu_times(build, program, names, work):
    """The lowest CPU time per iteration, in nanoseconds, of each named case over the repetitions."""
    binary = build / "Benchmarks" / program.removesuffix("Benchmarks") / program
    if not binary.is_file():
        sys.exit(f"error: {binary} not found: build the benchmarks of {build} first")
    pattern = "^(" + "|".join(re.escape(name) for name in sorted(names)) + ")(/|$)"
    out = work / f"{program}.json"
    log = work / f"{program}.log"
    started = time.monotonic()
    with log.open("w") as output:
        status = subprocess.run([str(binary), f"--benchmark_filter={pattern}",
                                 f"--benchmark_repetitions={REPETITIONS}", "--benchmark_enable_random_interleaving=true",
                                 f"--benchmark_out={out}", "--benchmark_out_format=json"],
                                stdout=output, stderr=subprocess.STDOUT, cwd=work).returncode
    print(f"{program}: {len(names)} cases in {time.monotonic() - started:.0f} s", flush=True)
    if status != 0 or not out.is_file():
        sys.stderr.write(log.read_text()[-3000:])
        sys.exit(f"error: {program} exited {status}")
    lowest = {}
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    for run in json.loads(out.read_text())["benchmarks"]:
        if run.get("run_type") != "iteration" or run.get("error_occurred"):
            continue
        name = SETTINGS.sub("", run["run_name"])
        cpu = run["cpu_time"] * scale[run["time_unit"]]
        lowest[name] = min(cpu, lowest.get(name, cpu))
    missing = sorted(set(names) - set(lowest))
    if missing:
        sys.stderr.write(log.read_text()[-3000:])
        sys.exit(f"error: {program} gave no time for {', '.join(missing)}")
    return lowest


def figure(nanoseconds):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if nanoseconds >= size:
            return f"{nanoseconds / size:.3g} {unit}"
    return f"{nanoseconds:.3g} ns"


def main():
    arguments = sys.argv[1:]
    keep = "--keep" in arguments
    arguments = [argument for argument in arguments if argument != "--keep"]
    build = Path(arguments[0] if arguments else ROOT / "build/release").resolve()
    lines, rows = read_rows()
    programs = {}
    for _, program, case, baseline, _ in rows:
        programs.setdefault(program, set()).update({case, baseline})
    with tempfile.TemporaryDirectory() as folder:
        times = {program: lowest_cpu_times(build, program, names, Path(folder))
                 for program, names in programs.items()}
        # A pair past the limit is measured once more, alone, and its lower figures kept: a burst of load on the
        # machine does not fail the run, a slower case does.
        again = {}
        for _, program, case, baseline, kept in rows:
            if not keep and times[program][case] / times[program][baseline] > WORSE_FACTOR * kept:
                again.setdefault(program, set()).update({case, baseline})
        for program, names in again.items():
            for name, cpu in lowest_cpu_times(build, program, names, Path(folder)).items():
                times[program][name] = min(times[program][name], cpu)

    failures = []
    print(f"{'case':<44} {'baseline':<40} {'ratio':>8} {'kept':>8}")
    for number, program, case, baseline, kept in rows:
        case_time, baseline_time = times[program][case], times[program][baseline]
        ratio = case_time / baseline_time
        print(f"{case:<44} {baseline:<40} {ratio:8.3g} {kept:8.3g}   ({figure(case_time)} against "
              f"{figure(baseline_time)} of CPU)")
        if ratio > WORSE_FACTOR * kept:
            failures.append(f"error: {program} {case}: {ratio:.3g} times {baseline}, more than twice the kept "
                            f"{kept:.3g} ({figure(case_time)} against {figure(baseline_time)} of CPU)")
        fields = lines[number].split()
        lines[number] = f"{fields[0]:<22} {fields[1]:<36} {fields[2]:<42} {ratio:.3g}"

    if keep:
        KEPT.write_text("\n".join(lines) + "\n")
        print(f"kept this run's ratios in {KEPT.relative_to(ROOT)}")
        return
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f"{len(failures)} of {len(rows)} ratios are more than twice the kept ones; a change that moves a ratio "
              "for a reason keeps the new one: scripts/dev.sh guard --keep", file=sys.stderr)
        sys.exit(1)
    print(f"{len(rows)} ratios within twice the kept ones")


if __name__ == "__main__":
    main()
