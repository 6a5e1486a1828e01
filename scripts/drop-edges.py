#!/usr/bin/env python3
"""Drops from the build files the dependencies the layer check names as unused or already brought.

    scripts/check-layers.sh build/test 2>&1 | scripts/drop-edges.py

Reads the check's refusals "<build file>: <module> depends on <dependency>, which none of its files uses" and
"..., which <other> already brings", and removes Morva::<dependency> from the DEPENDS of the call that declares the
module (morva_add_module, morva_add_test_support, morva_add_test, morva_add_benchmark), wrapping what is left at
120 columns. Configure again and run the check once more afterwards: a refusal of another kind is left to be mended
by hand.
"""
import collections
import re
import sys

REFUSAL = re.compile(r"error: (\S+CMakeLists\.txt): (\S+) depends on (\S+), which (?:none of its files uses|\S+ already "
                     r"brings)$")
CALL = re.compile(r"(morva_add_module|morva_add_test_support|morva_add_test|morva_add_benchmark)\(NAME (\w+)")
KEYWORDS = {"NAME", "FOLDERS", "EXCLUDE", "OBJECT", "OPTIMIZED", "PRIVATE_DEPENDS", "SOURCES", "LONG_SUITES",
            "SPLIT_SUITES", "VARIANTS", "HEADERS"}
WIDTH = 120


def module_of(build_file, kind, name):
    """The module a call declares, as the layers file names it (cmake/MorvaModule.cmake)."""
    if kind == "morva_add_test_support":
        return "Test" + name
    if kind == "morva_add_test":
        return name + ("IntegrationTests" if build_file.startswith("IntegrationTests/") else "Tests")
    if kind == "morva_add_benchmark":
        return name + "Benchmarks"
    return name


def call_end(text, start):
    depth = 0
    for at in range(start, len(text)):
        if text[at] == "(":
            depth += 1
        elif text[at] == ")":
            depth -= 1
            if depth == 0:
                return at
    raise ValueError("unbalanced call")


def wrapped(names, column, indent):
    lines, line, width = [], "", column
    for name in names:
        if line and width + 1 + len(name) > WIDTH:
            lines.append(line)
            line, width = indent + name, len(indent) + len(name)
        else:
            line += " " + name
            width += 1 + len(name)
    lines.append(line)
    return "\n".join(lines)


def drop(build_file, edges):
    text = open(build_file).read()
    pieces, done, position = [], set(), 0
    for call in CALL.finditer(text):
        module = module_of(build_file, call.group(1), call.group(2))
        if module not in edges:
            continue
        end = call_end(text, call.start())
        body = text[call.start():end]
        depends = re.search(r"(?<![A-Z_])DEPENDS\b", body)
        start = depends.end()
        stop = len(body)
        for word in re.finditer(r"\b[A-Z_]+\b", body[start:]):
            if word.group(0) in KEYWORDS:
                stop = start + word.start()
                break
        region = body[start:stop]
        kept = []
        for name in region.split():
            if name.startswith("Morva::") and name[len("Morva::"):] in edges[module] or name in kept:
                continue
            kept.append(name)
        line_start = text.rfind("\n", 0, call.start() + start) + 1
        indent = re.search(r"\n( +)\S", region) or re.search(r"\n( +)\S", body)
        new_region = wrapped(kept, call.start() + start - line_start, indent.group(1) if indent else "  ")
        if stop < len(body):
            new_region += region[len(region.rstrip()):] or " "
        pieces += [text[position:call.start()], body[:start], new_region, body[stop:]]
        position = end
        done.add(module)
    pieces.append(text[position:])
    open(build_file, "w").write("".join(pieces))
    for module in sorted(set(edges) - done):
        print(f"{build_file}: no call declares {module}", file=sys.stderr)


def main():
    edges = collections.defaultdict(lambda: collections.defaultdict(set))
    for line in sys.stdin:
        refusal = REFUSAL.match(line.strip())
        if refusal:
            build_file, module, dependency = refusal.groups()
            edges[build_file][module].add(dependency)
    for build_file, modules in sorted(edges.items()):
        drop(build_file, modules)
        print(f"{build_file}: {sum(len(names) for names in modules.values())} dependencies dropped")


if __name__ == "__main__":
    main()
