#!/usr/bin/env bash
# Lays the interface's demo application (Apps/MorvaApiDemo) out in a folder of its own, as a device installs an
# application: both programs (hard links where the file system allows, else copies), the framework's bundle as the
# build made it, and an override folder and an Objective-C main bundle of the folder's own. Each flavour finds its
# application's folder from where its program lies, and writes there alone (the writable Documents, the settings a
# start writes in MorvaOverride, navigation.wav, map.png, voice.wav): two runs in two such folders never meet, and the
# build's own layout stays as the build left it.
#   scripts/lay-out-api-demo.sh BUILD_DIR FOLDER     (a build folder where both flavours are built; FOLDER is made)
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: scripts/lay-out-api-demo.sh BUILD_DIR FOLDER" >&2; exit 2; }
built="$(cd "$1/Apps/MorvaApiDemo" && pwd)"
mkdir -p "$2"
folder="$(cd "$2" && pwd)"
for program in MorvaApiDemo MorvaApiDemoObjC; do
  [ -x "$built/$program" ] || { echo "error: $built/$program not found: build it first" >&2; exit 2; }
  ln -f "$built/$program" "$folder/$program" 2>/dev/null || cp -f "$built/$program" "$folder/$program"
done
ln -sfn "$built/MorvaMaps.bundle" "$folder/MorvaMaps.bundle"
# The application's own custom POI file, as the build links it, without the settings a run there wrote.
mkdir -p "$folder/MorvaOverride/poi" "$folder/Resources/MorvaApiDemoObjC/Frameworks"
cp -P "$built/MorvaOverride/poi/kiosks.json" "$folder/MorvaOverride/poi/"
ln -sfn "$folder/MorvaMaps.bundle" "$folder/Resources/MorvaApiDemoObjC/Frameworks/MorvaMaps.bundle"
ln -sfn "$folder/MorvaOverride" "$folder/Resources/MorvaApiDemoObjC/MorvaOverride"
