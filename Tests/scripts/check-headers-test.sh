#!/usr/bin/env bash
# scripts/check-headers.sh over a small tree: a header that compiles only after its includer's includes, in each of
# the checked folders, is refused by name with the compiler's reason, all of them are reported, the check exits 1,
# and headers that include what they use pass; an untracked header is not read. The interface's headers are
# included from below its two roots, and its Objective-C ones compile as Objective-C++ with the build's flags.
#   Tests/scripts/check-headers-test.sh
set -euo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cd "$tree"
mkdir -p scripts cmake build
cp "$source_root/scripts/check-headers.sh" scripts/
cp "$source_root/cmake/MorvaModule.cmake" cmake/
printf '[{"command": "c++ -I%s -DUNITS=1 -c Top.cpp"}]\n' "$tree/SDK" >build/compile_commands.json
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
put Interface/Source/Core/Values/Value.h '#pragma once' '#include "Base/Length.h"' 'struct Value { Length length; };'
put Interface/Platform/Kit/Kit.h '#pragma once' '@class Kit;' 'static_assert(OBJC_FLAGS == 1);' \
  '@interface Kit' '{' '  Value value;' '}' '@end'
put Interface/Source/ObjC/View/View.h '#pragma once' '#import "Kit/Kit.h"' '@protocol Viewing' '@end'
git init -q .
git add .
put SDK/Base/Untracked.h '#pragma once' 'Nothing here compiles'

status=0
output="$(scripts/check-headers.sh build 2>&1)" || status=$?
fail() {
  echo "FAIL: $*"
  echo "$output"
  exit 1
}
[[ $status -eq 1 ]] || fail "the check exited $status, not 1"
for header in SDK/Base/Leaning.h Apps/Host/Leaning.h Tests/Support/Help/Leaning.h Interface/Platform/Kit/Kit.h \
              Interface/Source/ObjC/View/View.h; do
  grep -q "^error: $header does not compile alone:" <<<"$output" || fail "$header was not refused"
done
grep -q "Leaning.h:2:.*Length.* does not name a type" <<<"$output" || fail "the compiler's reason was not given"
grep -q "Kit.h:6:.*declaration of .Value. with no type" <<<"$output" || fail "the Objective-C header's reason was not given"
for header in SDK/Base/Length.h SDK/Base/Route.h SDK/Base/Defined.h Tools/Writer/Fine.h SDK/Base/Untracked.h \
              Interface/Source/Core/Values/Value.h; do
  if grep -q "$header" <<<"$output"; then fail "$header was refused"; fi
done
grep -q "^5 of 10 headers do not compile alone$" <<<"$output" || fail "the count of refusals is missing"
echo "check-headers refuses the five leaning headers and passes the rest"
