# Third-party libraries, all from Debian packages (scripts/install-deps.sh).

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(utf8cpp CONFIG REQUIRED)
pkg_check_modules(CJSON REQUIRED IMPORTED_TARGET libcjson)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)

# Debian's civetweb CMake package lists a server program it does not install, so import the library directly.
find_path(CIVETWEB_INCLUDE_DIR civetweb.h REQUIRED)
find_library(CIVETWEB_LIBRARY civetweb REQUIRED)
add_library(civetweb::civetweb UNKNOWN IMPORTED)
set_target_properties(civetweb::civetweb PROPERTIES IMPORTED_LOCATION "${CIVETWEB_LIBRARY}"
                                                    INTERFACE_INCLUDE_DIRECTORIES "${CIVETWEB_INCLUDE_DIR}")

if(MORVA_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MORVA_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
