#!/usr/bin/env bash
# Refuses an #include between modules (the SDK's, the tools' and the test-support libraries') that no DEPENDS of
# the build files allows (directly or through other modules), and, in the SDK and the tools, an Internal/ header
# included from outside its module. The link graph alone misses edges that live only in headers.
#   scripts/check-layers.sh [BUILD_DIR]     (a configured build folder; default build/test)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
layers="$(cd "${1:-$root/build/test}" && pwd)/morva-layers.txt"
[ -f "$layers" ] || { echo "error: $layers not found: configure a build first" >&2; exit 2; }
cd "$root"
# The folders quoted includes are found in, as the build files give them to the compiler.
include_roots=(SDK Tools Tests)
checked=(SDK Tools Tests/Support)

declare -A depends folder_module
recursive=()
while IFS='|' read -r name folders deps; do
  depends[$name]="$deps"
  read -r -a folders <<<"$folders"
  for folder in "${folders[@]}"; do
    if [[ $folder == */\*\* ]]; then recursive+=("${folder%/\*\*}=$name"); else folder_module[$folder]=$name; fi
  done
done <"$layers"

# Sets module to the module that compiles a file in folder $1 (its Internal/ folder belongs to it too).
module_of() {
  local folder="${1%/Internal}" entry
  module="${folder_module[$folder]-}"
  [ -n "$module" ] && return
  for entry in "${recursive[@]}"; do
    [[ $folder == "${entry%%=*}" || $folder == "${entry%%=*}"/* ]] && { module="${entry#*=}"; return; }
  done
}

# Sets found to the file that '#include "$2"' in a file of folder $1 names: beside the file first, then below
# the include roots; empty for a header from outside the project.
resolve() {
  local candidate
  found=""
  for candidate in "$1/$2" "${include_roots[@]/%//$2}"; do
    [ -f "$candidate" ] || continue
    found="$candidate"
    [[ $found == *./* ]] && found="$(realpath -m --relative-to=. "$found")"
    return 0
  done
}

declare -A reachable
reach() {  # every module that $1 may include, itself first
  local todo=("$1") seen=" " name
  while [ ${#todo[@]} -gt 0 ]; do
    name="${todo[0]}"; todo=("${todo[@]:1}")
    [[ $seen == *" $name "* ]] && continue
    seen+="$name "
    todo+=(${depends[$name]})
  done
  echo "$seen"
}
for name in "${!depends[@]}"; do reachable[$name]="$(reach "$name")"; done

# Every quoted include of the checked files, read in one pass: a process per file would cost seconds.
declare -A includes
while IFS= read -r line; do
  name="${line#*\"}"
  includes[${line%%:*}]+="${name%\"}"$'\n'
done < <(find "${checked[@]}" \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -exec \
           grep -H -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' {} +)

status=0
while IFS= read -r file; do
  module_of "${file%/*}"; own="$module"
  if [ -z "$own" ]; then
    echo "error: $file is in a folder that no module builds" >&2; status=1; continue
  fi
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    resolve "${file%/*}" "$name"
    [ -n "$found" ] || continue
    module_of "${found%/*}"; other="$module"
    if [ -z "$other" ]; then
      echo "error: $file includes $found, which no module builds" >&2; status=1
    elif [[ $found == */Internal/* && $other != "$own" && $file != Tests/* ]]; then
      echo "error: $file includes $found, internal to $other" >&2; status=1
    elif [[ ${reachable[$own]} != *" $other "* ]]; then
      echo "error: $file includes $found, but $own does not depend on $other" >&2; status=1
    fi
  done <<<"${includes[$file]-}"
done < <(find "${checked[@]}" \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) | sort)
exit $status
