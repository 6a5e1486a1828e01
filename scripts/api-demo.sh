#!/usr/bin/env bash
# Runs the program that uses the engine as an application would (Apps/MorvaApiDemo) in both its flavours, the C++ one
# over the Morva:: interface and the Objective-C one over the MV classes, each through its whole scenario in one run
# (from the start to the route, then the navigation, map and trips steps along the route it computed), which print the
# same lines: prints them once, or on a difference both flavours' and exits 1; a flavour that fails, or logs an error
# on its normal run, says why and fails the run. Their starts use the project's loopback services (Tools/MorvaServices) as the online
# session's server: one answering the session's token request and serving as the content server the build's map
# content and voice content, one failing, and an address where none listens. The route step's route must be the
# host's route command's between the same two streets (MorvaHost, beside the demo in the build folder). Then each
# flavour's navigation and trips steps run alone along the host's drive between those streets, and the two print the
# same lines too; the navigation's the same as the run's along the route.
#   scripts/api-demo.sh [BUILD_DIR]     (a build folder where both are built; default build/release)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
programs="$build/Apps/MorvaApiDemo"
host="$build/Apps/MorvaHost"
services="$build/Tools/MorvaServices/MorvaServices"
replies="$root/Tests/OnlineServices/OnlineServices/Replies"
maps="$build/content"
voices="$build/voice-content"
work="$(mktemp -d)"
servers=()
stop_servers() {
  local pid
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  servers=()
}
trap 'stop_servers; rm -rf "$work"' EXIT

for program in "$programs/MorvaApiDemo" "$programs/MorvaApiDemoObjC" "$services" "$host"; do
  [ -x "$program" ] || { echo "error: $program not found: build it first" >&2; exit 2; }
done
[ -f "$maps/catalogue.json" ] || { echo "error: $maps not found: build MorvaContent first" >&2; exit 2; }
[ -f "$voices/catalogue.json" ] || { echo "error: $voices not found: build MorvaVoiceContent first" >&2; exit 2; }

# The content server answers the lists of maps and of voices on one path, so one catalogue names both: the map
# content's groups with the voice content's voices, over their storage folders.
content="$work/content"
mkdir "$content"
ln -s "$maps/maps" "$content/maps"
ln -s "$voices/voices" "$content/voices"
python3 - "$maps/catalogue.json" "$voices/catalogue.json" "$content/catalogue.json" <<'JOIN'
import json, sys
with open(sys.argv[1]) as maps, open(sys.argv[2]) as voices:
    catalogue = json.load(maps)
    catalogue["voices"] = json.load(voices)["voices"]
with open(sys.argv[3], "w") as joined:
    json.dump(catalogue, joined, indent=2)
JOIN

# Starts the services on a free port with the words given, named name; address_of prints their address once they
# serve.
serve() {
  local name="$1"; shift
  "$services" --port 0 "$@" "$replies" "$content" >"$work/$name.txt" &
  servers+=("$!")
}
address_of() {
  local tries=0
  until grep -q '^serving ' "$work/$1.txt" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || { echo "error: the $1 services did not start" >&2; exit 1; }
    sleep 0.1
  done
  sed -n 's/^serving .* on //p' "$work/$1.txt"
}
serve answering
serve failing --failing
answering="$(address_of answering)"
failing="$(address_of failing)"
# An address where nothing listens: a free port that a server took and gave back.
"$services" --port 0 "$replies" >"$work/absent.txt" &
absent_pid=$!
absent="$(address_of absent)"
kill "$absent_pid"
wait "$absent_pid" 2>/dev/null || true

# The engine's log goes to a file of its own: a run that fails shows it, and a normal run logs no error.
for flavour in MorvaApiDemo MorvaApiDemoObjC; do
  "$programs/$flavour" "$answering" "$failing" "$absent" >"$work/$flavour.txt" 2>"$work/$flavour.log" ||
    { cat "$work/$flavour.log" >&2; echo "error: $flavour failed" >&2; exit 1; }
  if grep '^E ' "$work/$flavour.log" >&2; then
    echo "error: $flavour logged the errors above on a normal run" >&2
    exit 1
  fi
done
# The run's trip is of a simulated drive, whose fixes the clock stamps: its day and times are left out.
unclocked() {
  sed -E 's/^(trips: trip on )[0-9-]+ from [0-9:]+ to [0-9:]+ UTC/\1DAY from TIME to TIME UTC/' "$1"
}
if ! diff -u --label "C++ (MorvaApiDemo)" --label "Objective-C (MorvaApiDemoObjC)" <(unclocked "$work/MorvaApiDemo.txt") \
     <(unclocked "$work/MorvaApiDemoObjC.txt"); then
  echo "error: the two flavours printed different lines (above)" >&2
  exit 1
fi

# The route step against the host's route between the two streets on its default map: the ends its street lookup
# finds, the length, the whole seconds of the travel time, and each junction it lists (the host lists a roundabout
# once, by its entry) among the step's maneuvers, in order, at the same metre with the same words.
"$host" route "Boulevard Albert 1er" "Avenue de la Costa" >"$work/host-route.txt" 2>&1 ||
  { cat "$work/host-route.txt" >&2; echo "error: the host's route command failed" >&2; exit 1; }
if ! awk '
  FNR == NR {
    if ($0 ~ /^from: /) { sub(/.* at /, ""); from = $0 }
    else if ($0 ~ /^to: /) { sub(/.* at /, ""); to = $0 }
    else if ($0 ~ /^route: /) summary = $2 " m, " int($6) " s"
    else if ($0 ~ /^ +[0-9]+ m  /) {
      words = $0; sub(/^ +[0-9]+ m  /, "", words); sub(/ +from .*$/, "", words)
      junctions[++count] = $1 " m: " words
    }
    next
  }
  /^route: from / { ends = $0 }
  /^route: [0-9]+ m, / { route = substr($0, 8) }
  /^route: [0-9]+ m: / && next_junction <= count {
    if (index(substr($0, 8), junctions[next_junction]) == 1) next_junction++
  }
  BEGIN { next_junction = 1 }
  END {
    failed = 0
    if (index(ends, " at " from " to ") == 0 || substr(ends, length(ends) - length(to) + 1) != to) {
      print "error: the route step went from and to \"" ends "\", the host from " from " to " to > "/dev/stderr"; failed = 1
    }
    if (index(route, summary ", ") != 1) {
      print "error: the route step printed \"" route "\", the host " summary > "/dev/stderr"; failed = 1
    }
    if (next_junction <= count) {
      print "error: the host'"'"'s junction \"" junctions[next_junction] "\" is not among the route step'"'"'s maneuvers" > "/dev/stderr"
      failed = 1
    }
    exit failed
  }' "$work/host-route.txt" "$work/MorvaApiDemo.txt"; then
  cat "$work/host-route.txt" >&2
  echo "error: the route step'"'"'s route is not the host'"'"'s (above)" >&2
  exit 1
fi

# A step of each flavour run alone with the words, on what the flavour's run left in its writable folder, one after
# the other (each start writes the settings of the override folder, which both flavours share): their lines compared,
# then left in $work/MorvaApiDemo-NAME.txt.
run_alone() {
  local name="$1" flavour
  shift
  for flavour in MorvaApiDemo MorvaApiDemoObjC; do
    "$programs/$flavour" "$@" >"$work/$flavour-$name.txt" 2>"$work/$flavour-$name.log" ||
      { cat "$work/$flavour-$name.log" >&2; echo "error: the $name step of $flavour failed" >&2; exit 1; }
    if grep '^E ' "$work/$flavour-$name.log" >&2; then
      echo "error: the $name step of $flavour logged the errors above" >&2
      exit 1
    fi
  done
  if ! diff -u --label "C++ (MorvaApiDemo $*)" --label "Objective-C (MorvaApiDemoObjC $*)" \
       "$work/MorvaApiDemo-$name.txt" "$work/MorvaApiDemoObjC-$name.txt"; then
    echo "error: the two flavours' $name steps printed different lines (above)" >&2
    exit 1
  fi
}

# The navigation and trips steps along the host's drive of the route step's streets at twice their speeds, on the
# Monaco each flavour's run installed: their lines printed after the run's.
mkdir "$work/drive"
cp -r "$build/data/maps" "$work/drive/maps"
"$host" drive "Boulevard Albert 1er" "Avenue de la Costa" drive.nmea --speedup 2 --virtual "$build/Apps/resources" \
  "$work/drive" >"$work/host-drive.txt" 2>&1 ||
  { cat "$work/host-drive.txt" >&2; echo "error: the host's drive command failed" >&2; exit 1; }
run_alone navigation navigate "$work/drive/drive.nmea"
# Along the host's drive navigation names the maneuvers and warns as along the run's simulated drive of the route.
if ! diff -u --label "the run's navigation along the route" --label "navigation along the host's drive" \
     <(grep '^navigation: ' "$work/MorvaApiDemo.txt" | tail -n +2) <(tail -n +2 "$work/MorvaApiDemo-navigation.txt"); then
  echo "error: the navigation along the host's drive differs from the run's along the route (above)" >&2
  exit 1
fi
run_alone trips trips "$work/drive/drive.nmea"
cat "$work/MorvaApiDemo.txt" "$work/MorvaApiDemo-navigation.txt" "$work/MorvaApiDemo-trips.txt"
