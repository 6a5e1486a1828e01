#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need. Quiet when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang lld libclang-rt-14-dev
  # llvm-symbolizer (llvm-14's, named without its version): the sanitizers name frames with it, and the leak check's
  # suppressions of the Objective-C runtime (scripts/lsan.supp) match only named frames.
  llvm
  libgtest-dev libgmock-dev libbenchmark-dev
  libutfcpp-dev libcjson-dev libtinyxml2-dev libcurl4-openssl-dev libssl-dev
  zlib1g-dev lzma-dev libbrotli-dev libopenjp2-7-dev libzstd-dev liblzo2-dev libjpeg-dev libpng-dev
  libimgui-dev libfoonathan-memory-dev libsqlite3-dev libcivetweb-dev
  # The interface demo's check (scripts/api-demo.sh) traces the programs' connections: loopback only.
  strace
  # The platform text engine: fontconfig, FreeType, HarfBuzz, FriBidi and a UAX #14 line breaker, with the DejaVu
  # fonts that stand for the logical fonts and Font Awesome as the icon font.
  libfontconfig-dev libfreetype-dev libharfbuzz-dev libfribidi-dev libunibreak-dev fonts-dejavu-core
  fonts-dejavu-extra fonts-font-awesome
  # Only the text tests: hb-shape is the reference of the glyph runs.
  libharfbuzz-bin
  libunits-cpp-dev
  libosmium2-dev libprotozero-dev
  # The map builder's areas: GEOS makes rings valid, widens rivers and cuts polygons into triangles.
  libgeos-dev
  # The map builder's routing overlay: METIS cuts the road graph into the nested cells the route query runs over.
  libmetis-dev
  libmarisa-dev locales tzdata
  # Only the JSON benchmarks: osmium-tool exports GeoJSON from the Monaco extract, RapidJSON is the fast parser they
  # compare with, and iso-codes ships the subdivision list.
  osmium-tool rapidjson-dev iso-codes
  # The node peer checks (below), and the browser that shows the remote control's page.
  nodejs chromium
  # The typed-coordinate peer check.
  libgeographiclib-dev
  # The route search's peer check: pgRouting answers on a private PostgreSQL server over the car roads that
  # osm2pgrouting loads from the Monaco extract (Tests/Routing/Peer/pgrouting.sh, which osmium-tool feeds).
  postgresql postgresql-15-pgrouting osm2pgrouting
  # Only the routing benchmarks: Boost Graph's Dijkstra is a baseline of the reference search, and Routino (its
  # library, and planetsplitter to make its database) a peer of the route query.
  libboost-graph-dev libroutino-dev routino
  # Sound: Tremor decodes the Ogg sounds, espeak-ng speaks; libvorbisfile (libvorbis-dev) is the Ogg decoder's
  # reference, sox's soxi checks the WAV files written and draws spectrograms, espeak-ng's command line is the
  # speech reference, and oggenc (vorbis-tools) makes the test voices' Ogg clips.
  libvorbisidec-dev libespeak-ng-dev libvorbis-dev sox espeak-ng vorbis-tools
  # The NMEA replay's test data: GPX tracks of computed routes turned into NMEA logs.
  gpsbabel
  # The host's route pictures are tested as pictures: rsvg-convert renders the SVG (its texts in DejaVu Sans, above).
  librsvg2-bin
  # The graphics platform layer: OpenGL ES over EGL with Mesa's drivers (llvmpipe where there is no GPU).
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  # Only the DXT tests and benchmarks: libsquish is the software decoder's reference and baseline.
  libsquish-dev
  # The image and texture files of other tools: Pillow writes and reads them (the independent decoder of the
  # texture and screenshot tests), ImageMagick writes DXT files.
  python3-pil imagemagick
  # Only the map view's tests and benchmarks: PROJ is the reference of its screen and map conversions.
  libproj-dev
  # The roads layer's reference pictures: the extract's ways stroked by cairo.
  libcairo2-dev
  # The OBJ model loader's parser; its file form is also the reference of the loader's geometry.
  libtinyobjloader-dev
  # The public interface's Objective-C layer: gobjc++ compiles it over GNUstep's Foundation (gnustep-make's
  # gnustep-config gives the flags).
  gobjc++ libgnustep-base-dev
)

# Tests run under other locales too: the search's folding and case under a Turkish one must not follow the
# user's, and JSON numbers under a German one (a decimal comma) must keep their point.
ensure_locale() {
  local language="$1"
  locale -a 2>/dev/null | grep -qi "^${language}\.utf-\?8$" && return 0
  echo "Generating the locale ${language}.UTF-8"
  $sudo localedef -i "$language" -f UTF-8 "${language}.UTF-8"
}

# The test-only node peers, each with its versions locked in its folder: openlr-js (the OpenLR check,
# Tests/Traffic/Peer), pixelmatch (the picture comparison, Tests/Renderer/Peer) and puppeteer-core (the remote
# control's page in Chromium, Tests/Apps/Peer). Some nodejs builds bring npm along; the Debian package is taken only
# when there is none.
install_node_peer() {
  local folder="$1" package="$2" peer
  peer="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/$folder"
  if ! command -v npm >/dev/null; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm >/dev/null
  fi
  [ -f "$peer/node_modules/$package/package.json" ] && return 0
  echo "Installing $package for the peer check in $folder"
  (cd "$peer" && npm ci --no-audit --no-fund --ignore-scripts --silent)
}

# The route search's peer check starts a PostgreSQL server of its own: the packages need not make a cluster of the
# system's and start its server.
skip_main_cluster() {
  local conf=/etc/postgresql-common/createcluster.d/no-main-cluster.conf
  [ -f "$conf" ] && return 0
  $sudo mkdir -p "$(dirname "$conf")"
  echo "create_main_cluster = false" | $sudo tee "$conf" >/dev/null
}

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  skip_main_cluster
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
ensure_locale tr_TR
ensure_locale de_DE
install_node_peer Tests/Traffic/Peer openlr-js
install_node_peer Tests/Renderer/Peer pixelmatch
install_node_peer Tests/Apps/Peer puppeteer-core
