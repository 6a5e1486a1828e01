#!/usr/bin/env bash
# Compiles every header of the engine, the public interface, the programs of Apps/, the tools and the test-support
# libraries alone, with g++: a unit of one line that includes it, syntax only, so that a header leaning on an include
# its includer happened to make (which a unity build hides) fails here. A header that says #import or declares
# Objective-C (@interface, @protocol, @class) is compiled as Objective-C++ with the flags the build gives the
# Objective-C files (morva-objc-flags.txt of the build folder, cmake/MorvaObjC.cmake). Each refusal names the header
# and the compiler's first errors; exits 1 after all.
# The standard headers that most files include come precompiled, as the sanitizer tree gives them to every file
# (MORVA_SHARED_PRECOMPILED_HEADERS): parsing them is most of what a header costs, four fifths of this check's time
# without them, and a header that lacks one of them fails only with a standard library that others do not pull in.
#   scripts/check-headers.sh [BUILD_DIR]     (a configured build folder whose compile_commands.json gives the outside
#                                             libraries' include folders and the definitions; default build/test)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/test}" && pwd)"
commands="$build/compile_commands.json"
objc_flags_file="$build/morva-objc-flags.txt"
for needed in "$commands" "$objc_flags_file"; do
  [ -f "$needed" ] || { echo "error: $needed not found: configure a build first" >&2; exit 2; }
done
cd "$root"

# The project's include roots, and the outside include folders and the definitions every target shares, as the build
# gives them (not a fuzz target's entry names, nor a program's own settings).
flags=(-std=c++20 -Wall -Wextra -Werror -ISDK -IInterface/Source -IInterface/Platform -IApps -ITools -ITests)
while IFS= read -r flag; do
  flags+=("$flag")
done < <(grep -o -E -e '-isystem [^ "\]+|-D[A-Z_]+(=[0-9]+)?( |")' "$commands" | sed -E 's/[ "]$//' |
         grep -v -E '^-DLLVMFuzzer' | sort -u | sed 's/^-isystem /-isystem\n/')

mapfile -t headers < <(git ls-files 'SDK/*.h' 'Interface/*.h' 'Apps/*.h' 'Tools/*.h' 'Tests/Support/*.h')
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The standard headers of the shared precompiled header, without the units library, which few headers include.
sed -n '/^set(MORVA_SHARED_PRECOMPILED_HEADERS/,/)/p' cmake/MorvaModule.cmake | grep -o '<[a-z_]*>' |
  sed 's/^/#include /' >"$work/standard.h"
g++ "${flags[@]}" -x c++-header "$work/standard.h" -o "$work/standard.h.gch"
# Objective-C++ goes without the precompiled header, which is C++'s.
mapfile -t objc_flags <"$objc_flags_file"
objc_flags=("${flags[@]}" -x objective-c++ "${objc_flags[@]}" -fsyntax-only)
flags+=(-fsyntax-only -include "$work/standard.h")

# Writes the unit of one header (its path below its include root: Interface/ has two) and compiles it; the errors go
# to its log.
check_one() {
  local header="$1" included="${1#*/}" unit
  [[ $header == Interface/* ]] && included="${included#*/}"
  unit="$work/$(tr '/' '_' <<<"$header").cpp"
  if grep -qE '^[[:space:]]*(#[[:space:]]*import|@interface|@protocol|@class)' "$header"; then
    printf '#import "%s"\n' "$included" >"$unit"
    g++ "${objc_flags[@]}" "$unit" >"$unit.log" 2>&1 || { echo "$header" >>"$work/failed"; }
  else
    printf '#include "%s"\n' "$included" >"$unit"
    g++ "${flags[@]}" "$unit" >"$unit.log" 2>&1 || { echo "$header" >>"$work/failed"; }
  fi
}
export -f check_one
export work
flags_text="$(printf '%q ' "${flags[@]}")"
objc_flags_text="$(printf '%q ' "${objc_flags[@]}")"
printf '%s\n' "${headers[@]}" |
  xargs -P "$(nproc)" -I{} bash -c "flags=($flags_text); objc_flags=($objc_flags_text); check_one {}"

if [ -s "$work/failed" ]; then
  sort "$work/failed" | while IFS= read -r header; do
    echo "error: $header does not compile alone:" >&2
    grep -m 3 -E 'error|warning' "$work/$(tr '/' '_' <<<"$header").cpp.log" | sed 's/^/  /' >&2
  done
  echo "$(wc -l <"$work/failed") of ${#headers[@]} headers do not compile alone" >&2
  exit 1
fi
echo "${#headers[@]} headers compile alone"
