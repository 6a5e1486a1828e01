#!/usr/bin/env bash
# The programs the tests, the fuzz runs and the speed guard call at run time, each with the Debian package that
# scripts/install-deps.sh installs it from: one that is missing fails the test command at once, named, instead of
# the checks that need it failing one by one an hour later. LeakSanitizer needs llvm-symbolizer to name the
# Objective-C runtime's frames that its suppressions (scripts/lsan.supp) match: without it every interface test
# reports the runtime's tables as leaks.
#   scripts/check-tools.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# program|package|what needs it
tools=(
  "llvm-symbolizer|llvm|the leak check's suppressions of the Objective-C runtime"
  "hb-shape|libharfbuzz-bin|the text tests' glyph runs"
  "gpsbabel|gpsbabel|the NMEA logs of the replay tests"
  "rsvg-convert|librsvg2-bin|the host's route pictures"
  "soxi|sox|the WAV files' checks"
  "espeak-ng|espeak-ng|the speech reference"
  "oggenc|vorbis-tools|the test voices' Ogg clips"
  "osmium|osmium-tool|the JSON benchmarks and the pgRouting check"
  "osm2pgrouting|osm2pgrouting|the pgRouting check"
  "/usr/lib/postgresql/15/bin/pg_ctl|postgresql|the pgRouting check's server"
  "planetsplitter|routino|the Routino peer of the route benchmarks"
  "node|nodejs|the node peer checks"
  "chromium|chromium|the remote control's page checks"
  "convert|imagemagick|the DXT texture files"
  "gnustep-config|libgnustep-base-dev|the Objective-C layer's flags"
)
missing=0
for tool in "${tools[@]}"; do
  IFS='|' read -r program package need <<<"$tool"
  if ! command -v "$program" >/dev/null; then
    echo "error: $program is missing (Debian package $package, for $need): run scripts/install-deps.sh" >&2
    missing=1
  fi
done
if ! /usr/bin/python3 -c 'import PIL' 2>/dev/null; then
  echo "error: Pillow is missing from /usr/bin/python3 (Debian package python3-pil, for the image files' checks):" \
    "run scripts/install-deps.sh" >&2
  missing=1
fi
for peer in Tests/Traffic/Peer/node_modules/openlr-js Tests/Renderer/Peer/node_modules/pixelmatch \
            Tests/Apps/Peer/node_modules/puppeteer-core; do
  if [ ! -f "$root/$peer/package.json" ]; then
    echo "error: the node peer $peer is missing: run scripts/install-deps.sh" >&2
    missing=1
  fi
done
exit "$missing"
