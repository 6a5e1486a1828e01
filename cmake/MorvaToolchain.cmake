# Compiler launcher, warnings and sanitizers shared by every target.

# ccache keys on paths relative to the checkout, so that clones in other folders share one cache. The sloppiness
# lets it cache the files that use a precompiled header (the test binaries'), and ccache-compile.sh gives each
# header a checksum of its contents that ccache keys them on instead of the header's bytes, which differ between
# clones.
find_program(MORVA_CCACHE ccache)
if(MORVA_CCACHE)
  set(MORVA_LAUNCHER "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=true
                     CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                     CCACHE_PCH_EXTSUM=true "${CMAKE_CURRENT_LIST_DIR}/ccache-compile.sh")
  set(CMAKE_C_COMPILER_LAUNCHER ${MORVA_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${MORVA_LAUNCHER})
  # A file uses its precompiled header by a plain -include (clang takes the .pch beside the header), which ccache
  # sees and rewrites relative to the checkout, rather than by the absolute paths behind -Xclang that CMake passes.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
  endif()
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Our own code builds warning-free; third-party sources compiled into a target opt out per file.
set(MORVA_WARNINGS -Wall -Wextra)
# g++ 12's flow-based warnings fire inside libstdc++'s inlined string, vector and std::function code at -O2 on
# sound code: buffer bounds on "text" + std::string, "may be used uninitialized" on tables of cases whose every
# member is initialised. clang's own uninitialised-use warnings and the sanitizers still check that code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND MORVA_WARNINGS -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
       -Wno-maybe-uninitialized)
endif()

# lld links the many test and fuzz binaries several times faster than the default linker. On one thread: the build
# runs links beside other steps, and lld's threads cost a third more processor time than one (1.4 s against 1.0 s
# for a fuzz target) for a link that is already short.
find_program(MORVA_LLD ld.lld)
if(MORVA_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_link_options(-fuse-ld=lld LINKER:--threads=1)
endif()

# The test tree: AddressSanitizer and UndefinedBehaviorSanitizer, with line tables for the reports. The engine is
# optimised a little, so that the tests and fuzzers run at a useful speed: the tests over the built maps spend most of
# their time in it, and take 70% of the processor time over it that they take over an unoptimised engine (the drives
# 60%): their run saves twice what the engine's longer compile costs. The tests' own code is not: it compiles in about
# half the time that way and runs little. Nor is the map view's (MORVA_UNOPTIMIZED_AREAS): its test binaries stand in
# for some of its layers by name, which the whole link of an optimised module would bring in twice
# (cmake/MorvaTestLinking.cmake).
if(MORVA_SANITIZE)
  set(MORVA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # The Objective-C files are GCC's in every tree (cmake/MorvaObjC.cmake): the flags of clang alone go by the
  # compiler of each file.
  set(clang_file $<OR:$<COMPILE_LANG_AND_ID:CXX,Clang>,$<COMPILE_LANG_AND_ID:C,Clang>>)
  add_compile_options(${MORVA_SANITIZER_FLAGS} -O1 $<IF:${clang_file},-gline-tables-only,-g1>)
  # Stack use after return is looked for only when ASAN_OPTIONS asks (detect_stack_use_after_return, off by
  # default), which no run of the tests or the fuzzers does: without the code that would look, every function with
  # locals on the stack compiles and runs lighter.
  add_compile_options($<IF:${clang_file},-fsanitize-address-use-after-return=never,--param=asan-use-after-return=0>)
  add_link_options(${MORVA_SANITIZER_FLAGS})
  set(MORVA_TEST_CODE_FLAGS -O0)
  set(MORVA_UNOPTIMIZED_AREAS Map)
endif()

# Up to LLVM 16 the sanitizers' __tls_get_addr hook reads the two words before a dlopen'ed library's thread-local
# block that malloc put 16 bytes past a page start as the header glibc before 2.25 kept there, and the leak check's
# tracer dies scanning the range they make (libLLVM's block, which Mesa's llvmpipe loads, lands there in about one
# heap layout in 256). Without the hook the block is still scanned, as a heap block glibc's thread vector points to.
# Every test registration and the fuzz run (through fuzzers.tsv) put this before LSAN_OPTIONS.
set(MORVA_LSAN_OPTIONS intercept_tls_get_addr=0)

# A proxy from the machine's environment would send the tests' transfers to their local servers elsewhere: every test
# entry runs without one (the tests that choose a proxy set their own).
set(MORVA_TEST_WITHOUT_PROXIES "")
foreach(variable http_proxy HTTP_PROXY https_proxy HTTPS_PROXY all_proxy ALL_PROXY no_proxy NO_PROXY)
  list(APPEND MORVA_TEST_WITHOUT_PROXIES "${variable}=unset:")
endforeach()

# The ThreadSanitizer tree (scripts/dev.sh tsan), apart from the one above: the two sanitizers do not mix.
if(MORVA_TSAN)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR MORVA_SANITIZE)
    message(FATAL_ERROR "MORVA_TSAN needs clang (CC=clang CXX=clang++) and no MORVA_SANITIZE")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1
                      $<IF:$<COMPILE_LANGUAGE:OBJC,OBJCXX>,-g1,-gline-tables-only>)
  add_link_options(-fsanitize=thread)
  set(MORVA_TEST_CODE_FLAGS -O0)
endif()

# libFuzzer targets live in the same tree, and only they link the fuzzer's main. The coverage instrumentation goes
# into the code they link (Tests/Fuzz marks it MORVA_FUZZ_COVERAGE) and nowhere else: elsewhere (the test binaries'
# own code, the tools, the engine topics no fuzzer links) it guides no fuzzer, and it costs a sixth of an engine
# file's compile time and a third of a test file's.
if(MORVA_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT MORVA_SANITIZE)
    message(FATAL_ERROR "MORVA_BUILD_FUZZERS needs clang (CC=clang CXX=clang++) and MORVA_SANITIZE")
  endif()
  # Objective-C is compiled by gcc (cmake/MorvaObjC.cmake), which has no such instrumentation.
  add_compile_options(
    $<$<AND:$<BOOL:$<TARGET_PROPERTY:MORVA_FUZZ_COVERAGE>>,$<COMPILE_LANGUAGE:C,CXX>>:-fsanitize=fuzzer-no-link>)
endif()

if(MORVA_WERROR)
  list(APPEND MORVA_WARNINGS -Werror)
endif()
