#!/usr/bin/env python3
"""Compiles every header and every source file of ours alone, with clang (Objective-C headers with g++), syntax only.

A unity build (cmake/MorvaUnity.cmake) hides a file that leans on an include its unit happened to make earlier: it
builds until the units are cut otherwise, in another tree or once a file comes or goes. So each header is compiled
as a unit of one line that includes it (the engine's, the public interface's, the programs', the tools' and the
test-support libraries'; one that says #import or declares Objective-C as Objective-C++, with the flags the build
gives the Objective-C files, morva-objc-flags.txt of the build folder), and each C++ source file (the engine's, the
interface's, the programs', the tools', the tests', the integration tests' and the fuzz targets') alone with its own
target's include folders and definitions, read from the compile commands of the build folder (those of the unit it
is compiled in). Not the benchmarks, nor the .m and .mm files: every tree compiles each of those alone already.

The standard headers that most files include come precompiled, as the sanitizer tree gives them (the engine's
MORVA_SHARED_PRECOMPILED_HEADERS without the units library for the headers and the engine's files; a test binary's
MORVA_TEST_PRECOMPILED_HEADERS, GoogleTest among them, for its files): parsing them is most of what a file costs, and
a file that lacks one of them fails only with a standard library that others do not pull in.

A file that passed is not compiled again while it, every header of ours it includes (all the way down), its flags
and the compiler stay the same: the passes are kept in the build folder (compile-alone-passed.txt).

The files are found in the tree itself, so the check runs from a source archive as from a clone.

  scripts/check-headers.sh [BUILD_DIR]   (a configured build folder whose compile_commands.json gives the flags;
                                          default build/test)

Each refusal names the file and the compiler's first errors; exits 1 after all.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HEADER_FOLDERS = ["SDK", "Interface", "Apps", "Tools", "Tests/Support"]
SOURCE_FOLDERS = ["SDK", "Interface", "Apps", "Tools", "Tests", "IntegrationTests"]
# The roots headers are included from; each source also has its target's include folders.
INCLUDE_ROOTS = ["SDK", "Interface/Source", "Interface/Platform", "Apps", "Tools", "Tests"]
TEST_PROGRAM_FOLDERS = re.compile(r"^(IntegrationTests/|Tests/(?!Support/|Fuzz/))")
INCLUDE_LINE = re.compile(r'^\s*#\s*(?:include|import)\s*"([^"]+)"', re.MULTILINE)
OBJECTIVE_C = re.compile(r"^\s*(#\s*import|@interface|@protocol|@class)", re.MULTILINE)
WARNINGS = ["-Wall", "-Wextra", "-Werror"]


def files_below(folders, suffix):
    found = []
    for folder in folders:
        for path in sorted((ROOT / folder).rglob("*" + suffix)):
            if path.is_file():
                found.append(path.relative_to(ROOT).as_posix())
    return found


def precompiled_list(variable):
    """The headers of a set(VARIABLE <a> <b> ...) in cmake/MorvaModule.cmake, as #include lines."""
    text = (ROOT / "cmake/MorvaModule.cmake").read_text()
    match = re.search(r"^set\(" + variable + r"\b(.*?)\)", text, re.MULTILINE | re.DOTALL)
    if not match:
        sys.exit(f"error: {variable} not found in cmake/MorvaModule.cmake")
    return "".join(f"#include {name}\n" for name in re.findall(r"<[A-Za-z0-9_./]+>", match.group(1)))


def compile_flags(arguments):
    """The include folders, definitions and standard of a compile command, and -w where it silences a file."""
    flags = []
    index = 0
    while index < len(arguments):
        argument = arguments[index]
        if argument in ("-isystem", "-I", "-D", "-U") and index + 1 < len(arguments):
            flags += [argument, arguments[index + 1]]
            index += 1
        elif argument.startswith(("-I", "-D", "-U", "-std=")) or argument == "-w":
            flags.append(argument)
        index += 1
    return flags


class Commands:
    """Each source's flags, from the build folder's compile commands (a unit's for the files it includes), and the
    union that headers are compiled with."""

    def __init__(self, build):
        path = build / "compile_commands.json"
        if not path.is_file():
            sys.exit(f"error: {path} not found: configure a build first")
        self.by_source = {}
        shared = set()
        for entry in json.loads(path.read_text()):
            arguments = entry.get("arguments") or shlex.split(entry["command"])
            flags = compile_flags(arguments)
            shared.update(flag for flag in flags if flag.startswith("-D") and not flag.startswith("-DLLVMFuzzer")
                          and '"' not in flag)
            shared.update(f"-isystem {folder}" for folder in self.system_folders(flags))
            source = Path(entry["directory"], entry["file"]).resolve()
            for included in self.unit_members(source, flags):
                self.by_source.setdefault(included, flags)
        # A precompiled header serves a file only when each definition it was made with is the file's too: the tests'
        # is made with those that every test file has (the units library's, GoogleTest's), the other with none.
        test_definitions = [{flag for flag in flags if flag.startswith("-D")} for source, flags in self.by_source.items()
                            if ROOT in source.parents and TEST_PROGRAM_FOLDERS.match(source.relative_to(ROOT).as_posix())]
        self.test_definitions = sorted(set.intersection(*test_definitions)) if test_definitions else []
        self.header_flags = ["-std=c++20"] + [f"-I{ROOT / folder}" for folder in INCLUDE_ROOTS]
        for flag in sorted(shared):
            self.header_flags += flag.split(" ", 1)

    @staticmethod
    def system_folders(flags):
        return [flags[i + 1] for i, flag in enumerate(flags[:-1]) if flag == "-isystem"]

    @staticmethod
    def include_folders(flags):
        folders = [flags[i + 1] for i, flag in enumerate(flags[:-1]) if flag == "-I"]
        return folders + [flag[2:] for flag in flags if flag.startswith("-I") and len(flag) > 2]

    def unit_members(self, source, flags):
        """The files a generated unit includes, or the source itself."""
        if source.parent.name != "Unity":
            return [source]
        members = []
        for included in INCLUDE_LINE.findall(source.read_text()):
            for folder in self.include_folders(flags):
                candidate = Path(folder, included)
                if candidate.is_file():
                    members.append(candidate.resolve())
                    break
        return members


class IncludeClosure:
    """The digest of a file with every header of ours it includes, all the way down (quoted includes found beside the
    including file or below an include folder of ours; the others are the system's, the same between runs)."""

    def __init__(self):
        self.includes = {}
        self.digests = {}
        self.found = {}

    def read(self, path):
        if path not in self.includes:
            data = path.read_bytes()
            self.digests[path] = hashlib.sha256(data).hexdigest()
            self.includes[path] = INCLUDE_LINE.findall(data.decode("utf-8", "replace"))
        return self.includes[path]

    def resolve(self, including, included, folders):
        key = (including.parent, included, folders)
        if key not in self.found:
            self.found[key] = None
            for folder in (including.parent, *folders):
                candidate = (folder / included).resolve()
                if ROOT in candidate.parents and candidate.is_file():
                    self.found[key] = candidate
                    break
        return self.found[key]

    def digest(self, path, folders):
        folders = tuple(folders)
        seen = {path}
        pending = [path]
        while pending:
            current = pending.pop()
            for included in self.read(current):
                found = self.resolve(current, included, folders)
                if found and found not in seen:
                    seen.add(found)
                    pending.append(found)
        members = "".join(f"{member.relative_to(ROOT)} {self.digests[member]}\n" for member in sorted(seen))
        return hashlib.sha256(members.encode()).hexdigest()


class Job:
    """One file to compile alone: a header through a unit of one line that includes it, or a source file."""

    def __init__(self, kind, name, unit, flags, prefix):
        self.kind, self.name, self.path, self.unit, self.flags, self.prefix = kind, name, ROOT / name, unit, flags, prefix
        self.key = None


class Check:
    """The files to compile, the keys of their passes, and their compiles."""

    def __init__(self, build, work):
        self.work = work
        self.commands = Commands(build)
        self.closure = IncludeClosure()
        self.passed_file = build / "compile-alone-passed.txt"
        self.passed = set(self.passed_file.read_text().split()) if self.passed_file.is_file() else set()
        # Each precompiled header: its compiler, its text and the definitions it is made with. C++ is checked with
        # clang, which the sanitizer tree compiles every file with: with the same precompiled header it parses a file
        # in three quarters of g++'s time, and both compilers read the same standard library.
        self.prefixes = {
            "engine": ("clang++",
                       precompiled_list("MORVA_SHARED_PRECOMPILED_HEADERS").replace("#include <units.h>\n", ""), []),
            "tests": ("clang++", precompiled_list("MORVA_TEST_PRECOMPILED_HEADERS"), self.commands.test_definitions),
            # Objective-C headers, as Objective-C++ with the flags the build gives the Objective-C files
            # (cmake/MorvaObjC.cmake), without a precompiled header: that one is C++'s.
            "objc": ("g++", "", self.objc_flags(build)),
        }
        self.versions = {}
        self.included = {}

    @staticmethod
    def objc_flags(build):
        path = build / "morva-objc-flags.txt"
        return [line for line in path.read_text().splitlines() if line] if path.is_file() else None

    def jobs(self):
        found = []
        for header in files_below(HEADER_FOLDERS, ".h"):
            # Its path below its include root (Interface/ has two).
            included = header.split("/", 2 if header.startswith("Interface/") else 1)[-1]
            unit = self.work / (header.replace("/", "_") + ".cpp")
            if OBJECTIVE_C.search((ROOT / header).read_text()):
                if self.prefixes["objc"][2] is None:
                    sys.exit(f"error: {header} is Objective-C and morva-objc-flags.txt is not in the build folder")
                unit.write_text(f'#import "{included}"\n')
                found.append(Job("header", header, unit, self.commands.header_flags, "objc"))
            else:
                unit.write_text(f'#include "{included}"\n')
                found.append(Job("header", header, unit, self.commands.header_flags, "engine"))
        for source in files_below(SOURCE_FOLDERS, ".cpp"):
            flags = self.commands.by_source.get((ROOT / source).resolve(), self.commands.header_flags)
            prefix = "tests" if TEST_PROGRAM_FOLDERS.match(source) else "engine"
            found.append(Job("source", source, ROOT / source, flags, prefix))
        for job in found:
            job.key = self.key(job)
        return found

    def first_include(self, job):
        """The header of ours a source file includes first, which compiling the source alone compiles alone too."""
        included = self.closure.read(job.path)
        first = re.search(r'^\s*#\s*include\s*[<"]', job.path.read_text(), re.MULTILINE)
        if not included or not first or job.path.read_text()[first.end() - 1] != '"':
            return None
        folders = tuple(Path(folder) for folder in Commands.include_folders(job.flags))
        return self.closure.resolve(job.path, included[0], folders)

    def version(self, compiler):
        if compiler not in self.versions:
            self.versions[compiler] = subprocess.run([compiler, "--version"], capture_output=True, text=True,
                                                     check=True).stdout
        return self.versions[compiler]

    def key(self, job):
        compiler, text, definitions = self.prefixes[job.prefix]
        folders = [Path(folder) for folder in Commands.include_folders(job.flags)]
        fields = [self.version(compiler), text, *definitions, *job.flags, self.closure.digest(job.path, folders)]
        return hashlib.sha256("\0".join(fields).encode()).hexdigest()

    @staticmethod
    def standard(job):
        """The language standard a job's flags give (the compiler's own when none): clang reads a precompiled header
        only in a file of the standard it was made for."""
        return next((flag for flag in reversed(job.flags) if flag.startswith("-std=")), "")

    def precompile(self, prefix, standard):
        """Makes the precompiled header of a prefix for files of a standard once, and the flags that include it."""
        compiler, text, definitions = self.prefixes[prefix]
        if prefix == "objc":
            self.included[prefix, standard] = ["-x", "objective-c++", *definitions]
            return
        header = self.work / f"{prefix}{standard}.h"
        header.write_text(text)
        # The header instantiates the templates it leaves pending (GoogleTest's above all) once, as the build's
        # precompiled headers do: else every file that reads it does, most of what a small test file costs.
        output = f"{header}.pch"
        self.included[prefix, standard] = ["-include-pch", output]
        subprocess.run([compiler, *([standard] if standard else []), *definitions, *WARNINGS,
                        "-fpch-instantiate-templates", "-x", "c++-header", str(header), "-o", output], check=True)

    def compile(self, job):
        compiler = self.prefixes[job.prefix][0]
        result = subprocess.run([compiler, *job.flags, *self.included[job.prefix, self.standard(job)], *WARNINGS,
                                 "-fsyntax-only", str(job.unit)], capture_output=True, text=True)
        return result.returncode == 0, result.stdout + result.stderr

    def run(self, jobs):
        """The result (passed, log) of each job by its key; a job passed before is not compiled."""
        pending = [job for job in jobs if job.key not in self.passed]
        for prefix, standard in sorted({(job.prefix, self.standard(job)) for job in pending} - set(self.included)):
            self.precompile(prefix, standard)
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
            results = dict(zip((job.key for job in pending), pool.map(self.compile, pending)))
        return {job.key: results.get(job.key, (True, "")) for job in jobs}


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/test").resolve()
    with tempfile.TemporaryDirectory() as folder:
        check = Check(build, Path(folder))
        jobs = check.jobs()
        known = sum(job.key in check.passed for job in jobs)
        # A header that a source of the engine's kind includes first is compiled alone with that source; only when
        # every such source fails is it compiled by itself, so that its own errors are told apart.
        covering = {}
        for job in jobs:
            if job.kind == "source" and job.prefix == "engine":
                header = check.first_include(job)
                if header:
                    covering.setdefault(header, []).append(job)
        sources = [job for job in jobs if job.kind == "source"]
        headers = [job for job in jobs if job.kind == "header"]
        results = check.run(sources + [job for job in headers if job.path not in covering])
        results.update(check.run([job for job in headers if job.path in covering and
                                  not any(results[source.key][0] for source in covering[job.path])]))
        for job in headers:
            if job.key not in results:
                results[job.key] = (True, "")

    failed = {"header": [], "source": []}
    passed = set()
    for job in jobs:
        ok, log = results[job.key]
        if ok:
            passed.add(job.key)
        else:
            failed[job.kind].append((job.name, log))
    check.passed_file.write_text("".join(f"{key}\n" for key in sorted(passed)))

    for kind in ("header", "source"):
        for name, log in sorted(failed[kind]):
            print(f"error: {name} does not compile alone:", file=sys.stderr)
            reasons = [line for line in log.splitlines() if "error" in line or "warning" in line][:3]
            for line in reasons:
                print(f"  {line}", file=sys.stderr)
    counts = {"header": len(headers), "source": len(sources)}
    refused = [f"{len(failed[kind])} of {counts[kind]} {kind}s" for kind in ("header", "source") if failed[kind]]
    if refused:
        print(" and ".join(refused).replace("sources", "source files") + " do not compile alone", file=sys.stderr)
        sys.exit(1)
    print(f"{len(headers)} headers and {len(sources)} source files compile alone ({known} as they were in a run "
          f"before, {len(covering)} headers with the source that includes them first)")


if __name__ == "__main__":
    main()
