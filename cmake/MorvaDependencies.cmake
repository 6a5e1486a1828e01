# Third-party libraries, all from Debian packages (scripts/install-deps.sh).

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(utf8cpp CONFIG REQUIRED)
pkg_check_modules(CJSON REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)

if(MORVA_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MORVA_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
