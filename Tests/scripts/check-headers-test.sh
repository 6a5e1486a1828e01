#!/usr/bin/env bash
# scripts/check-headers.sh over a small tree that is no git checkout (as a source archive unpacks): a header that
# compiles only after its includer's includes, in each of the checked folders, and a source file that compiles only
# in its unit, after a file that made its include, are refused by name with the compiler's reason, all of them are
# reported, the check exits 1, and the files that include what they use pass; a second run compiles none of those
# again, and a change to a header a passing file includes has it compiled again. The interface's headers are
# included from below its two roots, and its Objective-C ones compile as Objective-C++ with the build's flags.
#   Tests/scripts/check-headers-test.sh
set -euo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir -p scripts cmake build/Unity
cp "$source_root/scripts/check-headers.sh" "$source_root/scripts/compile-alone.py" scripts/
cp "$source_root/cmake/MorvaModule.cmake" cmake/
# The Objective-C files' flags as cmake/MorvaObjC.cmake writes them, one a line; a definition shows they are given.
printf '%s\n' -fobjc-exceptions -DOBJC_FLAGS=1 >build/morva-objc-flags.txt

# put FILE LINE...: writes a source file of the tree.
put() {
  mkdir -p "$(dirname "$1")"
  local file="$1"
  shift
  printf '%s\n' "$@" >"$file"
}

put SDK/Base/Length.h '#pragma once' 'struct Length { double metres = 0; };'
put SDK/Base/Route.h '#pragma once' '#include "Base/Length.h"' '#include <vector>' \
  'struct Route { std::vector<Length> legs; };'
put SDK/Base/Leaning.h '#pragma once' 'struct Leaning { Length length; };'
put SDK/Base/Defined.h '#pragma once' 'static_assert(UNITS == 1);'
put Apps/Host/Leaning.h '#pragma once' 'inline Route HostRoute() { return {}; }'
put Tools/Writer/Fine.h '#pragma once' '#include "Base/Route.h"'
put Tests/Support/Help/Leaning.h '#pragma once' 'inline double Legs(const Route& route) { return route.legs.size(); }'
put SDK/Base/Route.cpp '#include "Base/Route.h"' 'static_assert(UNITS == 1);' 'Route Direct() { return {}; }'
put SDK/Base/Leaning.cpp 'Length Half(const Length& l) { return {l.metres / 2}; }'
put SDK/Base/Alone.cpp '#include "Base/Length.h"' 'Length Zero() { return {}; }'
# The unit of Route.cpp and Leaning.cpp, as cmake/MorvaUnity.cmake writes one, in C++17; Alone.cpp is compiled by
# itself, in the compiler's own standard (each reads standard headers precompiled for its standard, as clang asks).
put build/Unity/Base_0.cpp '#include "Base/Route.cpp"' '#include "Base/Leaning.cpp"'
cat >build/compile_commands.json <<EOF
[{"directory": "$tree/build", "file": "$tree/build/Unity/Base_0.cpp",
  "command": "c++ -I$tree/SDK -DUNITS=1 -std=c++17 -o Base_0.o -c $tree/build/Unity/Base_0.cpp"},
 {"directory": "$tree/build", "file": "$tree/SDK/Base/Alone.cpp",
  "command": "c++ -I$tree/SDK -o Alone.o -c $tree/SDK/Base/Alone.cpp"}]
EOF
put Interface/Source/Core/Values/Value.h '#pragma once' '#include "Base/Length.h"' 'struct Value { Length length; };'
put Interface/Platform/Kit/Kit.h '#pragma once' '@class Kit;' 'static_assert(OBJC_FLAGS == 1);' \
  '@interface Kit' '{' '  Value value;' '}' '@end'
put Interface/Source/ObjC/View/View.h '#pragma once' '#import "Kit/Kit.h"' '@protocol Viewing' '@end'

status=0
output="$(scripts/check-headers.sh build 2>&1)" || status=$?
fail() {
  echo "FAIL: $*"
  echo "$output"
  exit 1
}
[[ $status -eq 1 ]] || fail "the check exited $status, not 1"
for file in SDK/Base/Leaning.h Apps/Host/Leaning.h Tests/Support/Help/Leaning.h Interface/Platform/Kit/Kit.h \
            Interface/Source/ObjC/View/View.h SDK/Base/Leaning.cpp; do
  grep -q "^error: $file does not compile alone:" <<<"$output" || fail "$file was not refused"
done
# The compiler quotes names as the locale it was handed says ('Value', or UTF-8 quotes when Python gave it C.UTF-8 for
# the C locale), which this shell's grep may read byte by byte: the patterns take any quotes.
grep -q "Leaning.h:2:.*unknown type name .Length" <<<"$output" || fail "the compiler's reason was not given"
grep -q "Kit.h:6:.*declaration of .*Value.* with no type" <<<"$output" ||
  fail "the Objective-C header's reason was not given"
for file in SDK/Base/Length.h SDK/Base/Route.h SDK/Base/Defined.h Tools/Writer/Fine.h SDK/Base/Route.cpp \
  SDK/Base/Alone.cpp Interface/Source/Core/Values/Value.h; do
  if grep -q "$file" <<<"$output"; then fail "$file was refused"; fi
done
grep -q "^5 of 10 headers and 1 of 3 source files do not compile alone$" <<<"$output" ||
  fail "the count of refusals is missing"

# Mended, every file passes; a second run compiles none again; a change below a passing file compiles it again.
put SDK/Base/Leaning.h '#pragma once' '#include "Base/Length.h"' 'struct Leaning { Length length; };'
put Apps/Host/Leaning.h '#pragma once' '#include "Base/Route.h"' 'inline Route HostRoute() { return {}; }'
put Tests/Support/Help/Leaning.h '#pragma once' '#include "Base/Route.h"' \
  'inline double Legs(const Route& route) { return route.legs.size(); }'
put SDK/Base/Leaning.cpp '#include "Base/Length.h"' 'Length Half(const Length& l) { return {l.metres / 2}; }'
put Interface/Platform/Kit/Kit.h '#pragma once' '#include "Core/Values/Value.h"' '@class Kit;' \
  'static_assert(OBJC_FLAGS == 1);' '@interface Kit' '{' '  Value* value;' '}' '@end'
output="$(scripts/check-headers.sh build 2>&1)" || fail "the mended tree was refused"
output="$(scripts/check-headers.sh build 2>&1)" || fail "the second run refused the mended tree"
grep -q "^10 headers and 3 source files compile alone (13 as they were in a run before," <<<"$output" ||
  fail "the second run compiled files again"
put SDK/Base/Length.h '#pragma once' 'struct Length { Metres metres; };'
status=0
output="$(scripts/check-headers.sh build 2>&1)" || status=$?
[[ $status -eq 1 ]] || fail "a broken header below passing files was not found"
grep -q "^error: SDK/Base/Alone.cpp does not compile alone:" <<<"$output" ||
  fail "a source file whose header changed was not compiled again"
echo "check-headers refuses the leaning headers and source file, passes the rest, and compiles only what changed"
