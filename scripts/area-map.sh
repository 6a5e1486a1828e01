#!/usr/bin/env bash
# Writes the area map of the tree (docs/areas.md) from the modules the build files declare, as the layer check reads
# them (morva-layers.txt of a configured build folder): the areas of the engine, the public interface, the tools and
# the programs of Apps/ in the order they are declared, the areas each depends on, and each area's modules with the
# modules they depend on. The layer check refuses a map that is not current.
#   scripts/area-map.sh [BUILD_DIR]          (rewrites docs/areas.md; default build/test)
#   scripts/area-map.sh --print [BUILD_DIR]  (the map on the standard output)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
print=""
if [ "${1-}" = --print ]; then
  print=1
  shift
fi
build="$(cd "${1:-$root/build/test}" && pwd)"
layers="$build/morva-layers.txt"
[ -f "$layers" ] || { echo "error: $layers not found: configure a build first" >&2; exit 2; }

# The test-support libraries, test programs and benchmarks mirror the areas and are recorded only in test trees, so
# the map leaves them out.
map() {
  awk -F'|' '
    $2 ~ /^(SDK|Tools)\/[^\/]+\/CMakeLists\.txt$/ || $2 ~ /^Interface\/(Platform|Source\/[^\/]+)\/CMakeLists\.txt$/ ||
    $2 ~ /^Apps\/([^\/]+\/)?CMakeLists\.txt$/ {
      area = $2; sub(/\/?CMakeLists\.txt$/, "", area)
      if (!(area in seen)) { seen[area] = 1; areas[++count] = area }
      if (!(($1, area) in listed)) { listed[$1, area] = 1; modules[area] = modules[area] " " $1 }
      area_of[$1] = area
      deps[$1] = $4
      umbrella[$1] = ($3 == "")
    }
    END {
      print "# Areas of the tree"
      print ""
      print "Written by `scripts/area-map.sh` from the modules the build files declare; `scripts/check-layers.sh` refuses"
      print "it when it is not current. An area is the folder of a build file; its modules are the library targets"
      print "`Morva::<name>`, each allowed to include what it depends on and, through them, what they depend on (an"
      print "umbrella names every topic of its area). Areas are listed in the order they are declared: each depends on"
      print "areas above it only."
      print ""
      print "| area | modules | depends on |"
      print "|---|---|---|"
      for (i = 1; i <= count; ++i) {
        area = areas[i]
        n = split(substr(modules[area], 2), names, " ")
        used = ""
        delete taken
        for (j = 1; j <= n; ++j) {
          m = split(deps[names[j]], wanted, " ")
          for (k = 1; k <= m; ++k) {
            other = area_of[wanted[k]]
            if (other == "" || other == area || (other in taken)) continue
            taken[other] = 1
          }
        }
        for (k = 1; k <= count; ++k)
          if (areas[k] in taken) used = used (used == "" ? "" : ", ") areas[k]
        print "| `" area "` | " n " | " (used == "" ? "nothing" : used) " |"
      }
      for (i = 1; i <= count; ++i) {
        area = areas[i]
        print ""
        print "## " area
        print ""
        n = split(substr(modules[area], 2), names, " ")
        for (j = 1; j <= n; ++j) {
          name = names[j]
          line = "- `" name "`" (umbrella[name] ? " (umbrella)" : "")
          list = deps[name]
          gsub(/ /, ", ", list)
          line = line (list == "" ? "" : ": " list)
          print line
        }
      }
    }' "$layers"
}

if [ -n "$print" ]; then
  map
else
  mkdir -p "$root/docs"
  map >"$root/docs/areas.md"
fi
