#!/usr/bin/env bash
# Refuses, in the modules of the SDK, the public interface (Interface/: the platform stand-ins, the Morva:: layer and
# the Objective-C layer over it, whose .m and .mm files and #import lines are read as the C++ ones), the tools, the
# test-support libraries, the programs of Apps/ and the benchmarks:
#   - a module declared before a module it depends on, so that the build files list the layers in their order;
#   - a file in a folder that no module builds;
#   - an #include of a header that no module builds, but the header-only folders a benchmark borrows (HEADERS);
#   - a quoted #include that names no file: none in the project and none in the folders the compiler searches
#     outside it (an installed dependency's, as the build's compile_commands.json gives them, and the compiler's own);
#   - an #include that no DEPENDS allows, directly or through other modules: the link graph alone misses edges that
#     live only in headers;
#   - outside the tests, the benchmarks and the engine context (which makes the modules), an Internal/ header
#     included from outside its module;
#   - a dependency that says more than the includes: one through which none of the module's files reaches what it
#     includes, one that another of its dependencies already brings, and in an engine topic, an area's umbrella
#     (the test programs' dependencies too, their files' includes read with those of the other test areas'
#     headers they include);
#   - in the quick tests (Tests/) and their support, an include of a file of the integration tests (IntegrationTests/);
#   - in the Morva:: layer (Interface/Source/Core), an Objective-C file or #import: that layer is C++, and the
#     Objective-C layer stands over it;
#   - an area map (docs/areas.md) that is not what scripts/area-map.sh writes;
#   - a reach by name of what the engine context makes and hands in, beyond the sites of today that
#     scripts/named-reach-sites.txt counts per file: outside the context and its tests, a call of a module's
#     process-wide entry (SharedInstance(), or the map reader's SharedPrivateInstance()); in the modules, the
#     interface, the tools, the host and the benchmarks, the common pool (CommonThreadPool()), the dispatcher's or the timer's singleton,
#     or a service looked up in a service locator (Locator::Service(), Find(), ...); ThreadSetAsMain outside the dispatcher and the mark's own test; DeleteAll() in a test. The list only shrinks:
#     an entry that counts more sites than its file has is named in a note, so that it is lowered.
# Each refusal names the file and why, and the check exits 1 after all of them.
#   scripts/check-layers.sh [BUILD_DIR]     (a configured build folder; default build/test)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/test}" && pwd)"
layers="$build/morva-layers.txt"
for needed in "$layers" "$build/compile_commands.json"; do
  [ -f "$needed" ] || { echo "error: $needed not found: configure a build first" >&2; exit 2; }
done
cd "$root"
# The folders quoted includes are found in, as the build files give them to the compiler.
include_roots=(SDK Interface/Source Interface/Platform Tools Tests IntegrationTests Apps Benchmarks)
# The folders outside the project the compiler searches too: those the build gives it (-I, -isystem, -iquote) and
# its own, which it lists when asked (the compiler the build's cache names).
outside_roots=()
while IFS= read -r folder; do
  [[ -d $folder && $folder != "$root" && $folder != "$root"/* ]] && outside_roots+=("$folder")
done < <({
  grep -o -E -e '-(I|isystem |iquote )[^ "\]+' "$build/compile_commands.json" | sed -E 's/^-(I|isystem |iquote )//'
  compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
  if [ -n "$compiler" ]; then
    "$compiler" -E -x c++ -v - </dev/null 2>&1 | sed -n '/search starts here:/,/^End of search list/s/^ //p'
  fi
} | sort -u)
checked=(SDK Interface Tools Tests/Support Apps Benchmarks)
# The files the check reads: C++, C and Objective-C sources and headers.
sources=(\( -name '*.h' -o -name '*.cpp' -o -name '*.c' -o -name '*.m' -o -name '*.mm' \))

status=0
refuse() {
  echo "error: $*" >&2
  status=1
}

# The layers file: one line per module in the order of declaration (cmake/MorvaModule.cmake); a module recorded
# again (an umbrella given one more topic) keeps the place of its first line.
declare -A depends folder_module borrowed declared_at declared_in umbrella
recursive=()
records=()
line=0
while IFS='|' read -r name build_file folders deps headers; do
  line=$((line + 1))
  depends[$name]="$deps"
  borrowed[$name]=" $headers "
  records+=("$line|$name|$build_file|$deps")
  [ -n "$folders" ] || umbrella[$name]=1
  if [ -z "${declared_at[$name]-}" ]; then
    declared_at[$name]=$line
    declared_in[$name]="$build_file"
  fi
  read -r -a folders <<<"$folders"
  for folder in "${folders[@]}"; do
    if [[ $folder == */\*\* ]]; then recursive+=("${folder%/\*\*}=$name"); else folder_module[$folder]=$name; fi
  done
done <"$layers"

for record in "${records[@]}"; do
  IFS='|' read -r line name build_file deps <<<"$record"
  for dep in $deps; do
    if [ -z "${declared_at[$dep]-}" ]; then
      refuse "$build_file: $name depends on $dep, which no build file declares"
    elif [ "${declared_at[$dep]}" -gt "$line" ]; then
      refuse "$build_file: $name is declared before $dep (${declared_in[$dep]}), which it depends on"
    fi
  done
done

# Sets module to the module that compiles a file in folder $1 (its Internal/ folder belongs to it too); empty for
# none.
module_of() {
  local folder="${1%/Internal}" entry
  module="${folder_module[$folder]-}"
  [ -n "$module" ] && return 0
  for entry in "${recursive[@]}"; do
    if [[ $folder == "${entry%%=*}" || $folder == "${entry%%=*}"/* ]]; then
      module="${entry#*=}"
      return 0
    fi
  done
  return 0
}

# Sets found to the file that '#include "$2"' in a file of folder $1 names: beside the file first, then below
# the include roots; empty for a header from outside the project, and outside to whether one is there.
resolve() {
  local candidate
  found=""
  outside=""
  for candidate in "$1/$2" "${include_roots[@]/%//$2}"; do
    [ -f "$candidate" ] || continue
    found="$candidate"
    [[ $found == *./* ]] && found="$(realpath -m --relative-to=. "$found")"
    return 0
  done
  for candidate in "${outside_roots[@]/%//$2}"; do
    [ -f "$candidate" ] && outside=1 && return 0
  done
  return 0
}

declare -A reachable
reach() {  # every module that $1 may include, itself first
  local todo=("$1") seen=" " name
  while [ ${#todo[@]} -gt 0 ]; do
    name="${todo[0]}"; todo=("${todo[@]:1}")
    [[ $seen == *" $name "* ]] && continue
    seen+="$name "
    todo+=(${depends[$name]-})
  done
  echo "$seen"
}
for name in "${!depends[@]}"; do reachable[$name]="$(reach "$name")"; done

# The test programs' folders (Tests/<Area>, IntegrationTests/<Area>): their includes are read only for what the
# programs use, since test areas share header-only helpers between them, and for a quick test's include of an
# integration test's header.
test_programs=()
for record in "${records[@]}"; do
  IFS='|' read -r line name build_file deps <<<"$record"
  [[ ($build_file == Tests/*/CMakeLists.txt && $build_file != Tests/Support/*) ||
     $build_file == IntegrationTests/*/CMakeLists.txt ]] && test_programs+=("${build_file%/*}")
done

# Every quoted include of the checked files and the test programs', as "line:name", read in one pass: a process per
# file would cost seconds.
declare -A includes file_uses
while IFS= read -r include_line; do
  file="${include_line%%:*}"
  rest="${include_line#*:}"
  name="${rest#*\"}"
  includes[$file]+="${rest%%:*}:${name%\"}"$'\n'
done < <(find "${checked[@]}" "${test_programs[@]}" "${sources[@]}" -exec \
           grep -H -n -o -E '^[[:space:]]*#[[:space:]]*(include|import)[[:space:]]*"[^"]*"' {} +)

# What each file uses: the modules of its includes, and "@file" for a header of a test area or a borrowed folder,
# whose own includes count as the includer's.
declare -A module_files
while IFS= read -r file; do
  module_of "${file%/*}"; own="$module"
  checking=1
  [[ ($file == Tests/* && $file != Tests/Support/*) || $file == IntegrationTests/* ]] && checking=""
  if [ -z "$own" ]; then
    refuse "$file is in a folder that no module builds"
    continue
  fi
  module_files[$own]+=" $file"
  while IFS=: read -r line name; do
    [ -n "$name" ] || continue
    resolve "${file%/*}" "$name"
    if [ -z "$found" ]; then
      [ -z "$checking" ] || [ -n "$outside" ] ||
        refuse "$file:$line includes \"$name\", which is no file of the project nor of an installed dependency"
      continue
    fi
    if [[ ${borrowed[$own]} == *" ${found%/*} "* ]]; then
      file_uses[$file]+=" @$found"
      continue
    fi
    module_of "${found%/*}"; other="$module"
    if [[ $file == Tests/* && $found == IntegrationTests/* ]]; then
      refuse "$file includes $found: a quick test or its support includes an integration test's file"
    fi
    if [[ -n $other && $other != "$own" && ($found == Tests/* || $found == IntegrationTests/*) &&
          $found != Tests/Support/* ]]; then
      file_uses[$file]+=" @$found"
    elif [ -n "$other" ]; then
      file_uses[$file]+=" $other"
    fi
    [ -n "$checking" ] || continue
    if [ -z "$other" ]; then
      refuse "$file includes $found, which no module builds"
    elif [[ $found == */Internal/* && $other != "$own" && $own != ContextEngine && $file != Tests/* &&
            $file != Benchmarks/* ]]; then
      refuse "$file includes $found, internal to $other"
    elif [[ ${reachable[$own]} != *" $other "* ]]; then
      refuse "$file includes $found, but $own does not depend on $other"
    fi
  done <<<"${includes[$file]-}"
done < <(find "${checked[@]}" "${test_programs[@]}" "${sources[@]}" | sort)

# The Morva:: layer is C++: the Objective-C layer stands over it, never inside it.
while IFS= read -r file; do
  refuse "$file is Objective-C in the Morva:: layer: that layer is C++, the Objective-C layer (Interface/Source/ObjC) stands over it"
done < <({ find Interface/Source/Core \( -name '*.m' -o -name '*.mm' \) 2>/dev/null
           grep -rlE '^[[:space:]]*#[[:space:]]*import' Interface/Source/Core 2>/dev/null || true; } | sort -u)

# The modules a module's files use, through the headers of test areas and borrowed folders they include.
declare -A uses
for name in "${!module_files[@]}"; do
  todo=(${module_files[$name]})
  seen=" "
  found_uses=" "
  while [ ${#todo[@]} -gt 0 ]; do
    file="${todo[0]}"; todo=("${todo[@]:1}")
    [[ $seen == *" $file "* ]] && continue
    seen+="$file "
    for used in ${file_uses[$file]-}; do
      if [[ $used == @* ]]; then todo+=("${used#@}"); else found_uses+="$used "; fi
    done
  done
  uses[$name]="$found_uses"
done

# The edges of the build files that say more than the includes: a dependency through which no included module is
# reached, one that another dependency of the module already brings, and, in an engine topic, an umbrella where the
# topics it uses would do. Only modules with files of their own that the check reads are judged.
for record in "${records[@]}"; do
  IFS='|' read -r line name build_file deps <<<"$record"
  [ -n "${uses[$name]-}" ] || continue
  for dep in $deps; do
    [ -n "${declared_at[$dep]-}" ] || continue
    used=""
    for other in ${uses[$name]}; do
      [[ $other != "$name" && ${reachable[$dep]} == *" $other "* ]] && used=1 && break
    done
    brought=""
    for through in $deps; do
      [[ $through != "$dep" && ${reachable[$through]-} == *" $dep "* ]] && brought="$through" && break
    done
    if [ -z "$used" ]; then
      refuse "$build_file: $name depends on $dep, which none of its files uses"
    elif [ -n "$brought" ]; then
      refuse "$build_file: $name depends on $dep, which $brought already brings"
    elif [[ $build_file == SDK/* && -n ${umbrella[$dep]-} ]]; then
      refuse "$build_file: $name depends on the umbrella $dep: name the topics it uses"
    fi
  done
done

# The area map, as scripts/area-map.sh writes it from these modules.
if ! scripts/area-map.sh --print "$build" | cmp -s - docs/areas.md; then
  refuse "docs/areas.md is not the area map of the build files: run scripts/area-map.sh"
fi

# The reaches by name of what the engine context makes and hands in, one kind a line, its fields apart by ";": the
# kind, the folders looked in, the folders that reach it freely (the context, the thing's own code), the pattern,
# what a site does, and what to do instead.
reach_kinds=(
  "entry;SDK Interface Apps Tests IntegrationTests Benchmarks Tools;SDK/Context/ Tests/Context/ IntegrationTests/Context/;Shared(Private)?Instance\(\);calls a module's SharedInstance() outside the engine context;hand the module what it needs where the context makes it"
  "pool;SDK Interface Apps Tools Benchmarks Tests/Support;SDK/Context/ SDK/Library/Source/Threading/;CommonThreadPool\(\);reaches the common pool by name;take the executor the engine context hands in"
  "dispatcher;SDK Interface Apps Tools Benchmarks Tests/Support;SDK/Context/ SDK/Library/Source/Dispatcher/;CSingleton<(Library::)?CDispatcher>;reaches the dispatcher singleton by name;take the dispatcher the engine context hands in"
  "timer;SDK Interface Apps Tools Benchmarks Tests/Support;SDK/Context/ SDK/Library/Source/Dispatcher/;CSingleton<(Library::)?CTimer>;reaches the timer singleton by name;take the timer the engine context hands in"
  "locator;SDK Interface Apps Tools Benchmarks Tests/Support;SDK/Context/ SDK/MapReader/Source/MapReader/MapReaderServiceLocator/;[A-Za-z]+Locator::(Service|Find|GetMapReader|HasService)\(\);looks a service up in a service locator;take the service where the engine context makes the module"
  "main-mark;SDK Interface Apps Tests IntegrationTests Benchmarks Tools;SDK/Library/Source/Dispatcher/ Tests/PAL/System/CLowThreadTest.cpp;ThreadSetAsMain\(\);marks its thread main outside the dispatcher;only the engine's dispatcher thread is main"
  "delete-all;Tests IntegrationTests;Tests/Context/ IntegrationTests/Context/ Tests/Root/Base/Serialize/CSerializeTest.cpp;DeleteAll\(\);tears the singletons down with DeleteAll() in a test;stop the engine through its context"
)

# The sites of pattern $2 in the folders $1, as "file:line", but in the folders $3: comments, declarations
# ("static ... Name()") and definitions (a line from the first column that ends with the name) left out.
reach_sites() {
  local roots=() folder
  for folder in $1; do [ -d "$folder" ] && roots+=("$folder"); done
  [ ${#roots[@]} -gt 0 ] || return 0
  grep -rnE --include='*.h' --include='*.cpp' --include='*.m' --include='*.mm' "$2" "${roots[@]}" |
    PATTERN="$2" FREELY="$3" awk '
      BEGIN { pattern = ENVIRON["PATTERN"]; count = split(ENVIRON["FREELY"], freely, " ") }
      {
        file = $0; sub(/:.*/, "", file)
        for (i = 1; i <= count; ++i)
          if (index(file, freely[i]) == 1)
            next
        rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
        code = substr(rest, length(line) + 2); sub(/\/\/.*/, "", code)
        if (code !~ ("(^|[^A-Za-z0-9_])" pattern) || code ~ ("static[^(]*" pattern))
          next
        if (code ~ /^[^ \t]/ && code ~ ("::" pattern "[ \t]*$"))
          next
        print file ":" line
      }' || true
}

# scripts/named-reach-sites.txt counts today's sites of each kind per file, "count kind file": a site in a file not
# listed, or beyond its count, is refused; a file with fewer sites than listed is named, so that its entry is lowered.
sites_list=scripts/named-reach-sites.txt
declare -A allowed sites site_lines
while read -r count kind file; do
  [ -n "${file-}" ] && allowed["$kind $file"]=$count
done < <(grep -v -e '^#' -e '^[[:space:]]*$' "$sites_list")
declare -A what remedy
for entry in "${reach_kinds[@]}"; do
  IFS=';' read -r kind roots freely pattern does instead <<<"$entry"
  what[$kind]="$does"
  remedy[$kind]="$instead"
  while IFS=: read -r file line; do
    sites["$kind $file"]=$((${sites["$kind $file"]-0} + 1))
    site_lines["$kind $file"]+=" $line"
  done < <(reach_sites "$roots" "$pattern" "$freely")
done
# The refusals in the order of the files and their lines.
while IFS=$'\t' read -r file line message; do
  [ -n "${file-}" ] && refuse "$file:$line $message"
done < <(
  for key in "${!sites[@]}"; do
    kind="${key%% *}"
    file="${key#* }"
    [ "${sites[$key]}" -gt "${allowed[$key]-0}" ] || continue
    for line in ${site_lines[$key]}; do
      printf '%s\t%s\t%s\n' "$file" "$line" \
        "${what[$kind]} ($sites_list allows ${allowed[$key]-0} $kind in the file): ${remedy[$kind]}"
    done
  done | sort -t$'\t' -k1,1 -k2,2n
)
while read -r kind file; do
  [ -n "${file-}" ] || continue
  if [ "${sites["$kind $file"]-0}" -lt "${allowed["$kind $file"]}" ]; then
    echo "note: $sites_list: $file has ${sites["$kind $file"]-0} $kind sites, not ${allowed["$kind $file"]}:" \
         "lower its entry" >&2
  fi
done < <(printf '%s\n' "${!allowed[@]}" | sort -k2 -k1)
exit $status
