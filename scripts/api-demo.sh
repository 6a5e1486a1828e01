#!/usr/bin/env bash
# Runs the program that uses the engine as an application would (Apps/MorvaApiDemo) in both its flavours, the C++ one
# over the Morva:: interface and the Objective-C one over the MV classes, each through its whole scenario in one run
# (from the start to the route, then the navigation, map and trips steps along the route it computed), on the engine's
# virtual clock (--virtual: every step's timed work, the drives too, moved on only while the engine is idle), so that
# both print the same lines, byte for byte, on one loaded core as on fifteen quiet ones: prints them once, or on a
# difference both flavours' and exits 1; a flavour that fails, or logs an error on its normal run, says why and fails
# the run. Both run in one application folder of the run's own (scripts/lay-out-api-demo.sh), so that another run of
# the same build does not meet this one. Their starts use the project's loopback services (Tools/MorvaServices) as
# the online session's server: one answering the session's token request and serving as the content server the
# build's map content and voice content, one failing, and an address where none listens. The route step's route must be the host's route command's between the same two streets
# (MorvaHost, beside the demo in the build folder). Then each flavour's navigation and trips steps run alone along the
# host's drive between those streets, and the two print the same lines too; the navigation's the same as the run's along
# the route. Each WAV file a navigation step writes of what it said must hold what its lines say, and be speech; along
# the host's drive its sentences must hold each instruction the host's navigate --sound says there, as long.
# All of it on each of the maps named (the demo's --map names), Monaco's places and the host's default maps, then
# Liechtenstein's and the build's extract of it, unless told.
#   scripts/api-demo.sh [BUILD_DIR [MAP...]]     (a build folder where both are built; default build/release)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
demo_maps=("${@:2}")
[ "${#demo_maps[@]}" -gt 0 ] || demo_maps=(monaco liechtenstein)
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
command -v strace >/dev/null || { echo "error: strace not found: scripts/install-deps.sh installs it" >&2; exit 2; }
sanitized=no
grep -q '^MORVA_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt" && sanitized=yes
[ -f "$maps/catalogue.json" ] || { echo "error: $maps not found: build MorvaContent first" >&2; exit 2; }
[ -f "$voices/catalogue.json" ] || { echo "error: $voices not found: build MorvaVoiceContent first" >&2; exit 2; }
# The application in a folder of the run's own, so that another run of the same build does not meet this one.
"$root/scripts/lay-out-api-demo.sh" "$build" "$work/application"
application="$work/application"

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

# What a navigation step said, as the WAV file it wrote against its lines: the file's length, rate and channels those
# its "said N sentences into NAME: ..." line gives, speech (not silent: RMS above -40 dBFS), and between half a second
# and ten seconds a sentence.
check_said() {
  python3 - "$1" "$2" <<'MEASURE'
import math, re, sys, wave
path, lines = sys.argv[1], open(sys.argv[2]).read()
said = re.search(r"^navigation: said ([0-9]+) sentences into [^:]+: ([0-9.]+) s at ([0-9]+) Hz, ([0-9]+) channel", lines, re.M)
if not said:
    sys.exit(f"error: no line of what the navigation said in {sys.argv[2]}")
count, seconds, rate, channels = int(said[1]), float(said[2]), int(said[3]), int(said[4])
with wave.open(path) as sound:
    frames = sound.readframes(sound.getnframes())
    heard = (sound.getnframes() / sound.getframerate(), sound.getframerate(), sound.getnchannels(), sound.getsampwidth())
samples = [int.from_bytes(frames[i:i + 2], "little", signed=True) for i in range(0, len(frames) - 1, 2)]
rms = 10 * math.log10(sum(v * v for v in samples) / len(samples) / 32768 ** 2) if any(samples) else -math.inf
faults = []
if abs(heard[0] - seconds) > 0.01 or heard[1:] != (rate, channels, 2):
    faults.append(f"{path} holds {heard[0]:.2f} s at {heard[1]} Hz, {heard[2]} channel(s), {8 * heard[3]} bits, "
                  f"the line says {seconds:.2f} s at {rate} Hz, {channels} channel(s), 16 bits")
if rms < -40:
    faults.append(f"{path} is silent: RMS {rms:.1f} dBFS")
if not 0.5 * count <= heard[0] <= 10 * count:
    faults.append(f"{path} lasts {heard[0]:.2f} s for {count} sentences")
for fault in faults:
    print("error: " + fault, file=sys.stderr)
sys.exit(1 if faults else 0)
MEASURE
}

# Runs a flavour with its words, its output into OUT and its log into LOG; with TRACE yes, its connections traced: a
# whole run, its offline steps too, talks to the loopback services alone, so a connection to another address (a name
# server's, say) fails it, with the address. Only the C++ flavour's whole run on the first map is traced, since both
# flavours and every map point the session through the same code (Common/StartCases); the other runs are not. A
# build with sanitizers is never traced: LeakSanitizer does not run under ptrace, and its leak check is worth more
# there. strace stops a new thread on each of its system calls until the thread makes one of those traced, which
# the engine's workers may never do: so set_robust_list is traced too, which glibc's every thread makes first.
#   run_flavour TRACE OUT LOG PROGRAM WORDS...
run_flavour() {
  local trace="$1" out="$2" log="$3" status=0
  shift 3
  if [ "$trace" != yes ]; then
    "$@" >"$out" 2>"$log"
    return
  fi
  strace -f -qq --seccomp-bpf -e trace=connect,set_robust_list -o "$log.connects" "$@" >"$out" 2>"$log" ||
    status=$?
  if grep -E 'sa_family=AF_INET6?,' "$log.connects" |
     grep -v -E 'inet_addr\("127\.0\.0\.1"\)|inet_pton\(AF_INET6, "::1"' >&2; then
    echo "error: $1 connected to the addresses above, not the loopback services alone" >&2
    exit 1
  fi
  return "$status"
}

# A navigation step's lines without those of what it said.
unsaid() {
  grep -v '^navigation: \(said [0-9]* sentences\|sentences, shortest first\)' "$1"
}

# The whole scenario on one of the demo's maps (its --map name): both flavours' runs, then the host's commands on a
# copy of the map the host's own data holds (the default maps for Monaco, the build's extract maps for the others),
# in $work/MAP.
scenario() {
  local map="$1" map_data at="$work/$1" flavour trace ends from to
  map_data="$build/data/maps"
  [ "$map" = monaco ] || map_data="$build/data-extracts/$map/maps"
  [ -d "$map_data" ] || { echo "error: $map_data not found: build the maps first" >&2; exit 2; }
  mkdir "$at"
  # The engine's log goes to a file of its own: a run that fails shows it, and a normal run logs no error.
  for flavour in MorvaApiDemo MorvaApiDemoObjC; do
    trace=no
    [ "$flavour" != MorvaApiDemo ] || [ "$map" != "${demo_maps[0]}" ] || [ "$sanitized" = yes ] || trace=yes
    run_flavour "$trace" "$at/$flavour.txt" "$at/$flavour.log" "$application/$flavour" --virtual --map "$map" "$answering" \
      "$failing" "$absent" ||
      { cat "$at/$flavour.log" >&2; echo "error: $flavour failed" >&2; exit 1; }
    if grep '^E ' "$at/$flavour.log" >&2; then
      echo "error: $flavour logged the errors above on a normal run" >&2
      exit 1
    fi
  done
  if ! diff -u --label "C++ (MorvaApiDemo)" --label "Objective-C (MorvaApiDemoObjC)" "$at/MorvaApiDemo.txt" \
       "$at/MorvaApiDemoObjC.txt"; then
    echo "error: the two flavours printed different lines (above)" >&2
    exit 1
  fi
  check_said "$application/navigation.wav" "$at/MorvaApiDemo.txt"
  check_said "$application/Resources/MorvaApiDemoObjC/navigation.wav" "$at/MorvaApiDemoObjC.txt"

  # The host's commands on a copy of the same map, between the streets the route step went between.
  mkdir "$at/drive"
  cp -r "$map_data" "$at/drive/maps"
  ends="$(sed -n 's/^route: from \(.*\) at [-0-9.]*, [-0-9.]* to \(.*\) at [-0-9.]*, [-0-9.]*$/\1|\2/p' "$at/MorvaApiDemo.txt")"
  [ -n "$ends" ] || { echo "error: the route step named no ends on $map" >&2; exit 1; }
  from="${ends%%|*}"
  to="${ends#*|}"
  # The voice and custom POI steps say and place what belongs to this map: the sentence onto the route's first
  # street, the kiosk found within 0.05 degree of the route's start.
  grep -q -F "voice: said \"In 300 metres, turn left onto $from.\"" "$at/MorvaApiDemo.txt" ||
    { echo "error: the voice step said no sentence onto $from on $map" >&2; exit 1; }
  python3 - "$at/MorvaApiDemo.txt" "$map" <<'NEAR'
import re, sys
lines, map_name = open(sys.argv[1]).read(), sys.argv[2]
start = re.search(r"^route: from .* at ([-0-9.]+), ([-0-9.]+) to ", lines, re.M)
kiosk = re.search(r"^custom POI: .*\[custom POI\] at ([-0-9.]+), ([-0-9.]+)$", lines, re.M)
if not start or not kiosk:
    sys.exit(f"error: no route start or no custom POI position on {map_name}")
if max(abs(float(kiosk[i]) - float(start[i])) for i in (1, 2)) > 0.05:
    sys.exit(f"error: the custom POI step's kiosk at {kiosk[1]}, {kiosk[2]} is not on {map_name}'s map")
NEAR

  # The route step against the host's route between the two streets on the same map: the ends its street lookup
  # finds, the length, the whole seconds of the travel time, and each junction it lists (the host lists a roundabout
  # once, by its entry) among the step's maneuvers, in order, at the same metre with the same words. The host rounds
  # its metres, the interface truncates them: the step's may be one less.
  "$host" route "$from" "$to" "$build/Apps/resources" "$at/drive" >"$at/host-route.txt" 2>&1 ||
    { cat "$at/host-route.txt" >&2; echo "error: the host's route command failed" >&2; exit 1; }
  if ! awk '
    function near(step, host) { return step == host || step == host - 1 }
    FNR == NR {
      if ($0 ~ /^from: /) { sub(/.* at /, ""); from = $0 }
      else if ($0 ~ /^to: /) { sub(/.* at /, ""); to = $0 }
      else if ($0 ~ /^route: /) { metres = $2; seconds = int($6) }
      else if ($0 ~ /^ +[0-9]+ m  /) {
        words = $0; sub(/^ +[0-9]+ m  /, "", words); sub(/ +from .*$/, "", words)
        junction_metres[++count] = $1; junction_words[count] = words
      }
      next
    }
    /^route: from / { ends = $0 }
    /^route: [0-9]+ m, / { route = substr($0, 8); route_metres = $2; route_seconds = $4 }
    /^route: [0-9]+ m: / && next_junction <= count {
      said = substr($0, index($0, ": ") + 2); sub(/^[0-9]+ m: /, "", said)
      if (near($2, junction_metres[next_junction]) && index(said, junction_words[next_junction]) == 1) next_junction++
    }
    BEGIN { next_junction = 1 }
    END {
      failed = 0
      if (index(ends, " at " from " to ") == 0 || substr(ends, length(ends) - length(to) + 1) != to) {
        print "error: the route step went from and to \"" ends "\", the host from " from " to " to > "/dev/stderr"; failed = 1
      }
      if (!near(route_metres, metres) || route_seconds != seconds) {
        print "error: the route step printed \"" route "\", the host " metres " m, " seconds " s" > "/dev/stderr"; failed = 1
      }
      if (next_junction <= count) {
        print "error: the host'"'"'s junction \"" junction_metres[next_junction] " m: " junction_words[next_junction] \
          "\" is not among the route step'"'"'s maneuvers" > "/dev/stderr"
        failed = 1
      }
      exit failed
    }' "$at/host-route.txt" "$at/MorvaApiDemo.txt"; then
    cat "$at/host-route.txt" >&2
    echo "error: the route step's route is not the host's (above)" >&2
    exit 1
  fi

  # The navigation and trips steps along the host's drive of the route step's streets at twice their speeds, on the
  # map each flavour's run installed: their lines printed after the run's.
  "$host" drive "$from" "$to" drive.nmea --speedup 2 --virtual "$build/Apps/resources" \
    "$at/drive" >"$at/host-drive.txt" 2>&1 ||
    { cat "$at/host-drive.txt" >&2; echo "error: the host's drive command failed" >&2; exit 1; }
  run_alone navigation navigate "$at/drive/drive.nmea" "$at/navigation.wav"
  check_said "$at/navigation.wav" "$at/MorvaApiDemoObjC-navigation.txt"
  # Along the host's drive the step says each instruction the host's navigate command says on it, each as long as the
  # host heard it (to 50 ms), with the speech voice the demo's voice step installs: the step's sentences hold the host's
  # instructions, and the warnings the host's queue had no time for.
  mkdir -p "$at/drive/res/voices"
  cp -r "$voices/voices/en-tts" "$at/drive/res/voices/"
  "$host" navigate "$from" "$to" "$at/drive/drive.nmea" --virtual --sound \
    --wav "$at/host-navigation.wav" "$build/Apps/resources" "$at/drive" >"$at/host-navigation.txt" 2>&1 ||
    { cat "$at/host-navigation.txt" >&2; echo "error: the host's navigate command failed" >&2; exit 1; }
  if ! python3 - "$at/host-navigation.txt" "$at/MorvaApiDemo-navigation.txt" <<'COMPARE'
import re, sys
host, step = open(sys.argv[1]).read(), open(sys.argv[2]).read()
instructions = set(re.findall(r" audio queued #([0-9]+) instruction ", host))
heard = [int(ms) / 1000 for id, ms in re.findall(r" audio end #([0-9]+) ms=([0-9]+)", host) if id in instructions]
listed = re.search(r"^navigation: sentences, shortest first: (.*)$", step, re.M)
said = [float(length) for length in re.findall(r"([0-9.]+) s", listed[1])] if listed else []
if not heard:
    sys.exit("error: the host's navigate command said no instruction")
for length in heard:
    match = next((s for s in said if abs(s - length) <= 0.05), None)
    if match is None:
        sys.exit(f"error: the host's instruction of {length:.2f} s is not among the step's sentences {said}")
    said.remove(match)
COMPARE
  then
    grep ' audio ' "$at/host-navigation.txt" >&2
    echo "error: the navigation step did not say the host's instructions (above)" >&2
    exit 1
  fi
  # Along the host's drive navigation names the maneuvers and warns as along the run's simulated drive of the route;
  # what it says differs: the simulated drive starts on the route's start, and so hears the instruction to start.
  if ! diff -u --label "the run's navigation along the route" --label "navigation along the host's drive" \
       <(grep '^navigation: ' "$at/MorvaApiDemo.txt" | tail -n +2 | unsaid /dev/stdin) \
       <(tail -n +2 "$at/MorvaApiDemo-navigation.txt" | unsaid /dev/stdin); then
    echo "error: the navigation along the host's drive differs from the run's along the route (above)" >&2
    exit 1
  fi
  run_alone trips trips "$at/drive/drive.nmea"
  cat "$at/MorvaApiDemo.txt" "$at/MorvaApiDemo-navigation.txt" "$at/MorvaApiDemo-trips.txt"
}

# A step of each flavour run alone with the words on the scenario's map, on what the flavour's run left in its writable
# folder, one after the other (each start writes the settings of the override folder, which both flavours share):
# their lines compared, then left in $at/MorvaApiDemo-NAME.txt (the scenario's map and folder).
run_alone() {
  local name="$1" flavour
  shift
  for flavour in MorvaApiDemo MorvaApiDemoObjC; do
    "$application/$flavour" --virtual --map "$map" "$@" >"$at/$flavour-$name.txt" 2>"$at/$flavour-$name.log" ||
      { cat "$at/$flavour-$name.log" >&2; echo "error: the $name step of $flavour failed" >&2; exit 1; }
    if grep '^E ' "$at/$flavour-$name.log" >&2; then
      echo "error: the $name step of $flavour logged the errors above" >&2
      exit 1
    fi
  done
  if ! diff -u --label "C++ (MorvaApiDemo $*)" --label "Objective-C (MorvaApiDemoObjC $*)" \
       "$at/MorvaApiDemo-$name.txt" "$at/MorvaApiDemoObjC-$name.txt"; then
    echo "error: the two flavours' $name steps printed different lines (above)" >&2
    exit 1
  fi
}

for map in "${demo_maps[@]}"; do
  scenario "$map"
done
