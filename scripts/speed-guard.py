#!/usr/bin/env python3
"""The speed guard: a short pass of the headline benchmarks, each beside its baseline in the same process.

Benchmarks/speed-guard.txt names the rows: a program, a case and its baseline, and the ratio of their figures that
the last change to move it kept. A figure is a case's CPU time per iteration on the process's CPU clock (the
engine's threads included), the lowest of five shuffled repetitions, or, for a name NAME:COUNTER, the counter the
case reports, the lowest of the rounds it makes itself (such a case runs once, in a process of its own; a memory
figure is one). Load on the machine only ever adds to a time. Every program runs pinned to one of the cores the guard
may use, at a raised priority where the guard may raise it (root, or CAP_SYS_NICE): the engine then takes its
single-core paths, where no waiter spins for an answer, and other processes on that core rarely run between its
threads' hand-offs to evict what they had cached, so that a figure is the work of its case, whatever the load and
however many cores the machine has (on two loaded cores a whole route query's CPU time moved by up to half between
runs; on one core beside other work, by a fifth at the usual priority and within 4% at the raised one). Times alone
are never compared: a slower machine slows both sides.

Two checks fail the run:
- a ratio of this run more than 1.3 times the kept one, measured once more first and failing when it stays so;
- a kept ratio more than 1.3 times the one the last landed change kept (the file at the merge base of HEAD and
  main, or --landed REV), unless the change says why: a line "  why: ..." below the row that the landed file does
  not hold. The why lines stay beside their rows, the history of what each ratio bought.

  scripts/speed-guard.py [--keep] [--runs N] [--landed REV] [BUILD_DIR]
      BUILD_DIR   an optimised build folder with its benchmarks built; default build/release
      --runs N    measures N times; each row's figure is the median, and its spread (highest over lowest) printed
      --keep      writes the ratios measured into Benchmarks/speed-guard.txt, as a change that moves one does when it
                  lands (scripts/dev.sh guard --keep builds the benchmarks first and measures five times); a row
                  whose spread over the runs is more than 1.2 is not stable enough to keep, and fails
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
KEPT = ROOT / "Benchmarks/speed-guard.txt"
REPETITIONS = 5
WORSE_FACTOR = 1.3
STABLE_SPREAD = 1.2
CORES = 1
# Niceness of the benchmarks where the guard may raise their priority.
RAISED_NICENESS = -10
ROW = re.compile(r"^(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s*$")
WHY = re.compile(r"^\s+why:\s*(.*)$")
# The suffixes Google Benchmark adds to a case's name for its settings.
SETTINGS = re.compile(r"(/(iterations:\d+|repeats:\d+|min_time:[0-9.]+|process_time|real_time|manual_time))+$")


@dataclass
class Row:
    line: int  # index into the file's lines
    program: str
    case: str
    baseline: str
    ratio: float
    why: str = ""

    def key(self):
        return self.program, self.case, self.baseline


def read_rows(text, where):
    """The file's lines and its rows; a why line belongs to the row above it."""
    lines = text.splitlines()
    rows = []
    for number, line in enumerate(lines):
        if line.startswith("#") or not line.strip():
            continue
        why = WHY.match(line)
        if why:
            if not rows:
                sys.exit(f"error: {where}:{number + 1}: a why line above every row")
            rows[-1].why = (rows[-1].why + " " + why.group(1)).strip()
            continue
        match = ROW.match(line)
        if not match:
            sys.exit(f"error: {where}:{number + 1}: not 'program case baseline ratio' nor '  why: ...': {line}")
        program, case, baseline, ratio = match.groups()
        rows.append(Row(number, program, case, baseline, float(ratio)))
    return lines, rows


def split_name(name):
    """A figure's case and its counter, none for the case's CPU time."""
    case, _, counter = name.partition(":")
    return case, counter or None


def pinned_cores():
    allowed = sorted(os.sched_getaffinity(0))
    return set(allowed[:CORES])


def run_program(build, program, cases, repetitions, work):
    """Google Benchmark's JSON entries of the cases, run in one process."""
    binary = build / "Benchmarks" / program.removesuffix("Benchmarks") / program
    if not binary.is_file():
        sys.exit(f"error: {binary} not found: build the benchmarks of {build} first")
    pattern = "^(" + "|".join(re.escape(case) for case in sorted(cases)) + ")(/|$)"
    out = work / f"{program}.json"
    log = work / f"{program}.log"
    cores = pinned_cores()
    started = time.monotonic()
    with log.open("w") as output:
        status = subprocess.run([str(binary), f"--benchmark_filter={pattern}",
                                 f"--benchmark_repetitions={repetitions}",
                                 "--benchmark_enable_random_interleaving=true",
                                 f"--benchmark_out={out}", "--benchmark_out_format=json"],
                                stdout=output, stderr=subprocess.STDOUT, cwd=work,
                                preexec_fn=lambda: os.sched_setaffinity(0, cores)).returncode
    print(f"{program}: {len(cases)} cases in {time.monotonic() - started:.0f} s", flush=True)
    if status != 0 or not out.is_file():
        sys.stderr.write(log.read_text()[-3000:])
        sys.exit(f"error: {program} exited {status}")
    return json.loads(out.read_text())["benchmarks"], log


def measure(build, program, names, work):
    """The lowest figure of each name: CPU nanoseconds per iteration, or the counter's value."""
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    lowest = {}
    by_counter = {split_name(name)[0] for name in names if split_name(name)[1]}
    timed = {split_name(name)[0] for name in names} - by_counter
    groups = ([(timed, REPETITIONS)] if timed else []) + [({case}, 1) for case in sorted(by_counter)]
    for cases, repetitions in groups:
        runs, log = run_program(build, program, cases, repetitions, work)
        for run in runs:
            if run.get("run_type") != "iteration" or run.get("error_occurred"):
                continue
            case = SETTINGS.sub("", run["run_name"])
            values = {case: run["cpu_time"] * scale[run["time_unit"]]}
            values.update({f"{case}:{key}": value for key, value in run.items() if isinstance(value, (int, float))})
            for name in names:
                if name in values:
                    lowest[name] = min(values[name], lowest.get(name, values[name]))
        missing = sorted(name for name in names if split_name(name)[0] in cases and name not in lowest)
        if missing:
            sys.stderr.write(log.read_text()[-3000:])
            sys.exit(f"error: {program} gave no figure for {', '.join(missing)}")
    return lowest


def figure(name, value):
    if split_name(name)[1]:
        return f"{value:.4g}"
    for unit, size in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if value >= size:
            return f"{value / size:.3g} {unit}"
    return f"{value:.3g} ns"


def measure_rows(build, rows, keep):
    """Each row's ratio and the two figures it came from, a pair past the limit measured once more."""
    programs = {}
    for row in rows:
        programs.setdefault(row.program, set()).update({row.case, row.baseline})
    with tempfile.TemporaryDirectory() as folder:
        figures = {program: measure(build, program, names, Path(folder)) for program, names in programs.items()}
        # A pair past the limit is measured once more, alone, and its lower figures kept: a burst of load on the
        # machine does not fail the run, a slower case does.
        again = {}
        for row in rows:
            ratio = figures[row.program][row.case] / figures[row.program][row.baseline]
            if not keep and ratio > WORSE_FACTOR * row.ratio:
                again.setdefault(row.program, set()).update({row.case, row.baseline})
        for program, names in again.items():
            for name, value in measure(build, program, names, Path(folder)).items():
                figures[program][name] = min(figures[program][name], value)
    return [(figures[row.program][row.case] / figures[row.program][row.baseline], figures[row.program][row.case],
             figures[row.program][row.baseline]) for row in rows]


def git(*arguments):
    result = subprocess.run(["git", "-C", str(ROOT), *arguments], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def landed_revision(given):
    """The last landed change: the one given, or the merge base of HEAD and main; none outside a clone."""
    if given:
        return given
    for ref in ("origin/main", "main"):
        if git("rev-parse", "--verify", "--quiet", ref):
            return git("merge-base", "HEAD", ref)
    return None


def losses_since_landed(rows, revision):
    """The errors of rows whose kept ratio lost more than the limit against the landed one without a new why."""
    relative = KEPT.relative_to(ROOT).as_posix()
    text = git("show", f"{revision}:{relative}")
    if text is None:
        print(f"the landed change {revision[:12]} holds no {relative}: no kept ratio to compare with")
        return []
    _, landed = read_rows(text, f"{revision[:12]}:{relative}")
    landed = {row.key(): row for row in landed}
    errors = []
    for row in rows:
        before = landed.get(row.key())
        if before is None or row.ratio <= WORSE_FACTOR * before.ratio:
            continue
        if row.why and row.why != before.why:
            print(f"{row.case}: kept {row.ratio:.3g}, {row.ratio / before.ratio:.2f} times the landed "
                  f"{before.ratio:.3g}, because: {row.why}")
            continue
        errors.append(f"error: {row.program} {row.case}: the kept ratio {row.ratio:.3g} is "
                      f"{row.ratio / before.ratio:.2f} times the landed {before.ratio:.3g} ({revision[:12]}), and "
                      f"the change does not say why (a line '  why: ...' below the row)")
    return errors


def write_rows(lines, rows, ratios):
    widths = [max(len(getattr(row, field)) for row in rows) for field in ("program", "case", "baseline")]
    for row, ratio in zip(rows, ratios):
        lines[row.line] = (f"{row.program:<{widths[0]}} {row.case:<{widths[1]}} {row.baseline:<{widths[2]}} "
                           f"{ratio:.3g}")
    KEPT.write_text("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description="The speed guard (see the script's header).")
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--landed")
    parser.add_argument("build", nargs="?", default=str(ROOT / "build/release"))
    arguments = parser.parse_args()
    build = Path(arguments.build).resolve()
    lines, rows = read_rows(KEPT.read_text(), KEPT.relative_to(ROOT))
    try:
        os.nice(RAISED_NICENESS - os.nice(0))
    except PermissionError:
        print("the benchmarks run at the usual priority (raising it needs CAP_SYS_NICE): load on the machine moves "
              "their figures more")

    revision = landed_revision(arguments.landed)
    losses = losses_since_landed(rows, revision) if revision else []
    if not revision:
        print("no main to find the landed change by: the kept ratios are not compared with it")
    if losses and not arguments.keep:
        print("\n".join(losses), file=sys.stderr)
        sys.exit(1)

    measured = [measure_rows(build, rows, arguments.keep) for _ in range(arguments.runs)]
    failures = []
    ratios = []
    print(f"{'case':<44} {'baseline':<44} {'ratio':>8} {'kept':>8}")
    for index, row in enumerate(rows):
        runs = [run[index] for run in measured]
        ratio, case_figure, baseline_figure = sorted(runs)[len(runs) // 2]
        spread = max(run[0] for run in runs) / min(run[0] for run in runs)
        ratios.append(ratio)
        spread_note = f", spread {spread:.2f} over {len(runs)} runs" if len(runs) > 1 else ""
        print(f"{row.case:<44} {row.baseline:<44} {ratio:8.3g} {row.ratio:8.3g}   ({figure(row.case, case_figure)} "
              f"against {figure(row.baseline, baseline_figure)}{spread_note})")
        if arguments.keep and spread > STABLE_SPREAD:
            failures.append(f"error: {row.program} {row.case}: its ratio spread {spread:.2f} over {len(runs)} runs "
                            f"({', '.join(f'{run[0]:.3g}' for run in runs)}), more than {STABLE_SPREAD}: not kept")
        elif not arguments.keep and ratio > WORSE_FACTOR * row.ratio:
            failures.append(f"error: {row.program} {row.case}: {ratio:.3g} times {row.baseline}, more than "
                            f"{WORSE_FACTOR} times the kept {row.ratio:.3g} ({figure(row.case, case_figure)} "
                            f"against {figure(row.baseline, baseline_figure)})")

    if failures:
        print("\n".join(failures), file=sys.stderr)
        if arguments.keep:
            sys.exit(f"{len(failures)} of {len(rows)} ratios are not stable enough to keep; nothing was written")
        print(f"{len(failures)} of {len(rows)} ratios are more than {WORSE_FACTOR} times the kept ones; a change "
              "that moves a ratio for a reason keeps the new one (scripts/dev.sh guard --keep) and, for a loss of "
              f"more than {WORSE_FACTOR} times the landed one, says why below its row", file=sys.stderr)
        sys.exit(1)
    if arguments.keep:
        write_rows(lines, rows, ratios)
        print(f"kept this run's ratios in {KEPT.relative_to(ROOT)}")
        _, kept_rows = read_rows(KEPT.read_text(), KEPT.relative_to(ROOT))
        losses = losses_since_landed(kept_rows, revision) if revision else []
        if losses:
            print("\n".join(losses), file=sys.stderr)
            sys.exit(f"{len(losses)} kept ratios lost more than {WORSE_FACTOR} times the landed ones: say why below "
                     "each row before the change lands")
        return
    print(f"{len(rows)} ratios within {WORSE_FACTOR} times the kept ones")


if __name__ == "__main__":
    main()
