# Compiler launcher, warnings and sanitizers shared by every target.

# ccache keys on paths relative to the checkout, so that clones in other folders share one cache.
find_program(MORVA_CCACHE ccache)
if(MORVA_CCACHE)
  set(MORVA_LAUNCHER "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=true
                     "${MORVA_CCACHE}")
  set(CMAKE_C_COMPILER_LAUNCHER ${MORVA_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${MORVA_LAUNCHER})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Our own code builds warning-free; third-party sources compiled into a target opt out per file.
set(MORVA_WARNINGS -Wall -Wextra)

if(MORVA_SANITIZE)
  set(MORVA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${MORVA_SANITIZER_FLAGS})
  add_link_options(${MORVA_SANITIZER_FLAGS})
endif()
