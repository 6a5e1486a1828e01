#!/usr/bin/env bash
# Refuses, in the modules of the SDK, the tools, the test-support libraries, the host's commands and the
# benchmarks:
#   - a module declared before a module it depends on, so that the build files list the layers in their order;
#   - a file in a folder that no module builds;
#   - an #include of a header that no module builds, but the header-only folders a benchmark borrows (HEADERS);
#   - a quoted #include that names no file: none in the project and none in the folders the compiler searches
#     outside it (an installed dependency's, as the build's compile_commands.json gives them, and the compiler's own);
#   - an #include that no DEPENDS allows, directly or through other modules: the link graph alone misses edges that
#     live only in headers;
#   - outside the tests, the benchmarks and the engine context (which makes the modules), an Internal/ header
#     included from outside its module;
#   - outside the engine context and its tests, a call of a module's process-wide entry (SharedInstance(), or the
#     map reader's SharedPrivateInstance()) that scripts/shared-instance-callers.txt does not list: a module is
#     handed what it needs by the context. The list only shrinks: an entry that counts more calls than its file
#     makes is named in a note, so that it is lowered.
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
include_roots=(SDK Tools Tests Apps Benchmarks)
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
checked=(SDK Tools Tests/Support Apps Benchmarks)

status=0
refuse() {
  echo "error: $*" >&2
  status=1
}

# The layers file: one line per module in the order of declaration (cmake/MorvaModule.cmake); a module recorded
# again (an umbrella given one more topic) keeps the place of its first line.
declare -A depends folder_module borrowed declared_at declared_in
recursive=()
records=()
line=0
while IFS='|' read -r name build_file folders deps headers; do
  line=$((line + 1))
  depends[$name]="$deps"
  borrowed[$name]=" $headers "
  records+=("$line|$name|$build_file|$deps")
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

# Every quoted include of the checked files, as "line:name", read in one pass: a process per file would cost
# seconds.
declare -A includes
while IFS= read -r include_line; do
  file="${include_line%%:*}"
  rest="${include_line#*:}"
  name="${rest#*\"}"
  includes[$file]+="${rest%%:*}:${name%\"}"$'\n'
done < <(find "${checked[@]}" \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -exec \
           grep -H -n -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' {} +)

while IFS= read -r file; do
  module_of "${file%/*}"; own="$module"
  if [ -z "$own" ]; then
    refuse "$file is in a folder that no module builds"
    continue
  fi
  while IFS=: read -r line name; do
    [ -n "$name" ] || continue
    resolve "${file%/*}" "$name"
    if [ -z "$found" ]; then
      [ -n "$outside" ] ||
        refuse "$file:$line includes \"$name\", which is no file of the project nor of an installed dependency"
      continue
    fi
    [[ ${borrowed[$own]} == *" ${found%/*} "* ]] && continue
    module_of "${found%/*}"; other="$module"
    if [ -z "$other" ]; then
      refuse "$file includes $found, which no module builds"
    elif [[ $found == */Internal/* && $other != "$own" && $own != ContextEngine && $file != Tests/* &&
            $file != Benchmarks/* ]]; then
      refuse "$file includes $found, internal to $other"
    elif [[ ${reachable[$own]} != *" $other "* ]]; then
      refuse "$file includes $found, but $own does not depend on $other"
    fi
  done <<<"${includes[$file]-}"
done < <(find "${checked[@]}" \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) | sort)

# The calls of the process-wide entries, as "file:line": comments, declarations ("static ... SharedInstance()") and
# definitions (a line from the first column that ends with the entry's name) left out.
entry_calls() {
  grep -rnE --include='*.h' --include='*.cpp' 'Shared(Private)?Instance\(\)' SDK Apps Tests Benchmarks Tools |
    awk '{
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
      code = substr(rest, length(line) + 2); sub(/\/\/.*/, "", code)
      if (code !~ /(^|[^A-Za-z0-9_])Shared(Private)?Instance\(\)/ || code ~ /static[^(]*Shared(Private)?Instance\(\)/)
        next
      if (code ~ /^[^ \t]/ && code ~ /::Shared(Private)?Instance\(\)[ \t]*$/)
        next
      print file ":" line
    }' | grep -v -e '^SDK/Context/' -e '^Tests/Context/' || true
}
callers_list=scripts/shared-instance-callers.txt
declare -A allowed calls call_lines
while read -r count file; do
  [ -n "${file-}" ] && allowed[$file]=$count
done < <(grep -v -e '^#' -e '^[[:space:]]*$' "$callers_list")
while IFS=: read -r file line; do
  calls[$file]=$((${calls[$file]-0} + 1))
  call_lines[$file]+=" $line"
done < <(entry_calls)
for file in $(printf '%s\n' "${!calls[@]}" | sort); do
  if [ "${calls[$file]}" -gt "${allowed[$file]-0}" ]; then
    for line in ${call_lines[$file]}; do
      refuse "$file:$line calls a module's SharedInstance() outside the engine context ($callers_list allows" \
             "${allowed[$file]-0} in the file): hand the module what it needs where the context makes it"
    done
  fi
done
for file in $(printf '%s\n' "${!allowed[@]}" | sort); do
  if [ "${calls[$file]-0}" -lt "${allowed[$file]}" ]; then
    echo "note: $callers_list: $file calls SharedInstance() ${calls[$file]-0} times, not ${allowed[$file]}:" \
         "lower its entry" >&2
  fi
done
exit $status
