# Third-party libraries, all from Debian packages (scripts/install-deps.sh).

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(utf8cpp CONFIG REQUIRED)
pkg_check_modules(CJSON REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(TINYOBJLOADER REQUIRED IMPORTED_TARGET tinyobjloader)  # the OBJ model loader's parser
# Dear ImGui (libimgui-dev): the in-map log window's text buffer and filter, and the developer GUI.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# The platform text engine: fonts found by fontconfig, outlines by FreeType, shaping by HarfBuzz, bidirectional
# order by FriBidi, line-break opportunities (UAX #14) by libunibreak.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
find_package(CURL REQUIRED)
# TLS for sockets, digests, HMAC and random bytes.
find_package(OpenSSL REQUIRED)

# Debian's civetweb CMake package lists a server program it does not install, so import the library directly.
find_path(CIVETWEB_INCLUDE_DIR civetweb.h REQUIRED)
find_library(CIVETWEB_LIBRARY civetweb REQUIRED)
add_library(civetweb::civetweb UNKNOWN IMPORTED)
set_target_properties(civetweb::civetweb PROPERTIES IMPORTED_LOCATION "${CIVETWEB_LIBRARY}"
                                                    INTERFACE_INCLUDE_DIRECTORIES "${CIVETWEB_INCLUDE_DIR}")

# Codecs and image decoders of the library core.
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
pkg_check_modules(BROTLIDEC REQUIRED IMPORTED_TARGET libbrotlidec)
pkg_check_modules(BROTLIENC REQUIRED IMPORTED_TARGET libbrotlienc)  # test and benchmark fixtures only
pkg_check_modules(OPENJPEG REQUIRED IMPORTED_TARGET libopenjp2)
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(LZO REQUIRED IMPORTED_TARGET lzo2)
# The offline speed-camera database of the map reader, and the test helper that writes such files.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
# Sound: Tremor, the integer Vorbis decoder, for the Ogg sounds; espeak-ng renders text to speech.
pkg_check_modules(VORBISIDEC REQUIRED IMPORTED_TARGET vorbisidec)
pkg_check_modules(ESPEAK_NG REQUIRED IMPORTED_TARGET espeak-ng)
# The LZMA SDK (lzma-dev) ships C sources, compiled into the targets that use them.
find_path(MORVA_LZMA_SDK_DIR LzmaDec.c PATH_SUFFIXES lzma REQUIRED)

# The graphics platform layer: OpenGL ES through EGL (Mesa's llvmpipe on a host without a GPU).
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
if(MORVA_BUILD_TESTS OR MORVA_BUILD_BENCHMARKS)
  # The DXT decoder's reference and baseline; its pkg-config file names no include folder that exists.
  find_path(SQUISH_INCLUDE_DIR squish.h REQUIRED)
  find_library(SQUISH_LIBRARY squish REQUIRED)
  add_library(squish::squish UNKNOWN IMPORTED)
  set_target_properties(squish::squish PROPERTIES IMPORTED_LOCATION "${SQUISH_LIBRARY}"
                                                  INTERFACE_INCLUDE_DIRECTORIES "${SQUISH_INCLUDE_DIR}")
  # The map view's conversions are checked against PROJ's Web Mercator and geocentric sphere, and timed beside them.
  pkg_check_modules(PROJ REQUIRED IMPORTED_TARGET proj)
  # The roads layer's pictures are checked against the extract's ways drawn by cairo.
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
endif()

# Header-only units of measure (units::unit_t): speeds, lengths and times that carry their unit.
find_package(units CONFIG REQUIRED)
# Only the kinds the engine uses: with all of its hundreds of units the header costs seconds in every file that
# includes it. Set on the package's target so every file sees the same declarations.
set_property(TARGET units::units APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS DISABLE_PREDEFINED_UNITS
             ENABLE_PREDEFINED_LENGTH_UNITS ENABLE_PREDEFINED_TIME_UNITS ENABLE_PREDEFINED_VELOCITY_UNITS
             ENABLE_PREDEFINED_DATA_UNITS UNIT_LIB_DISABLE_IOSTREAM)

if(MORVA_BUILD_TESTS OR MORVA_BUILD_BENCHMARKS OR MORVA_BUILD_FUZZERS)  # Tests/Support uses GoogleTest
  find_package(GTest REQUIRED)
endif()
if(MORVA_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
  find_package(Boost 1.74 REQUIRED)  # Boost Graph, a baseline of the routing benchmarks
  pkg_check_modules(MARISA REQUIRED IMPORTED_TARGET marisa)  # libmarisa, a baseline of the search benchmarks
  # Routino's library, a peer of the routing benchmarks' route query.
  find_path(ROUTINO_INCLUDE_DIR routino.h REQUIRED)
  find_library(ROUTINO_LIBRARY routino REQUIRED)
  add_library(routino::routino UNKNOWN IMPORTED)
  set_target_properties(routino::routino PROPERTIES IMPORTED_LOCATION "${ROUTINO_LIBRARY}"
                                                    INTERFACE_INCLUDE_DIRECTORIES "${ROUTINO_INCLUDE_DIR}")
endif()
find_package(foonathan_memory CONFIG REQUIRED)

# The map builder's areas (libgeos-dev): rings made valid, rivers widened and polygons cut into triangles.
find_package(GEOS CONFIG REQUIRED)
# The map builder's routing overlay (libmetis-dev): the road graph cut into nested cells.
find_path(METIS_INCLUDE_DIR metis.h REQUIRED)
find_library(METIS_LIBRARY metis REQUIRED)
add_library(METIS::metis UNKNOWN IMPORTED)
set_target_properties(METIS::metis PROPERTIES IMPORTED_LOCATION "${METIS_LIBRARY}"
                                              INTERFACE_INCLUDE_DIRECTORIES "${METIS_INCLUDE_DIR}")
# OpenStreetMap extracts for the map builder (libosmium2-dev, libprotozero-dev): header-only; PBF blobs need zlib.
find_path(OSMIUM_INCLUDE_DIR osmium/osm.hpp REQUIRED)
find_path(PROTOZERO_INCLUDE_DIR protozero/pbf_reader.hpp REQUIRED)
add_library(Osmium::PBF INTERFACE IMPORTED)
set_target_properties(Osmium::PBF PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${OSMIUM_INCLUDE_DIR};${PROTOZERO_INCLUDE_DIR}"
                                             INTERFACE_LINK_LIBRARIES "ZLIB::ZLIB;Threads::Threads")
