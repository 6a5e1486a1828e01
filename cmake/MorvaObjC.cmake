# The Objective-C of the public interface and of the platform stand-ins under it (Interface/): plain .m files and
# Objective-C++ .mm files over GNUstep's Foundation, compiled in every tree by GCC's front ends (gcc for .m, g++ for
# .mm). clang compiles Objective-C for this runtime too, but there an Objective-C++ function cannot catch a C++
# exception and a block is no object.
#
# In the clang tree of the tests these objects are instrumented as the clang ones are (the sanitizer flags apply to
# every language), and clang's driver links every program that holds them (LINKER_LANGUAGE CXX), so that one
# runtime of the sanitizers, clang's, serves both: GCC 12 and clang 14 call the same AddressSanitizer interface
# (__asan_version_mismatch_check_v8) and the same UndefinedBehaviorSanitizer handlers.
#
# What the runtime asks of the code (measured with gobjc++ 12 and GNUstep base 1.28):
#   - no ARC, no __weak, no @autoreleasepool blocks and no literals: retain, release and NSAutoreleasePool by hand,
#     weak references through ObjCRuntime/WeakReference.h;
#   - -fobjc-call-cxx-cdtors, or a C++ instance variable is neither constructed nor destroyed;
#   - an NSException is caught only in a plain .m file (ObjCRuntime/CatchException.h): a @catch in a .mm file
#     crashes once the handler touches the exception;
#   - blocks are std::function, and an instance variable whose type names a function type (a std::function) makes
#     the compiler warn that it cannot encode it: keep such members in a C++ struct that the ivar holds; a method's
#     parameter of such a type (a completion) warns so too when passed by value, not by const reference;
#   - Objective-C++ has no fast enumeration (for ... in): index the collection; and a braced initialiser as a
#     message's argument reads as a lambda: name its type (CGRect{origin, size}); a lambda's capture list of more
#     than one name (or with an initialiser) reads as a message: capture [=], the names to copy made beforehand;
#   - an @synthesize'd setter makes g++ warn of an unused parameter (-Wextra): accessors are written out;
#   - a message to nil that returns a struct returns no zeroed struct: test for nil first.

find_program(CMAKE_OBJC_COMPILER gcc REQUIRED)
find_program(CMAKE_OBJCXX_COMPILER g++ REQUIRED)
if(MORVA_CCACHE)
  set(CMAKE_OBJC_COMPILER_LAUNCHER ${MORVA_LAUNCHER})
  set(CMAKE_OBJCXX_COMPILER_LAUNCHER ${MORVA_LAUNCHER})
endif()
enable_language(OBJC OBJCXX)

# GNUstep's own flags (gnustep-config, of gnustep-make), but those that a build file chooses for itself: dependency
# files, debug and optimisation levels, warnings, and include folders that do not exist (a home folder's).
find_program(MORVA_GNUSTEP_CONFIG gnustep-config REQUIRED)
execute_process(COMMAND "${MORVA_GNUSTEP_CONFIG}" --objc-flags OUTPUT_VARIABLE gnustep_flags
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(gnustep_flags UNIX_COMMAND "${gnustep_flags}")
set(gnustep_options "")
set(gnustep_includes "")
foreach(flag IN LISTS gnustep_flags)
  if(flag MATCHES "^-I(.+)$")
    if(IS_DIRECTORY "${CMAKE_MATCH_1}" AND NOT CMAKE_MATCH_1 STREQUAL ".")
      list(APPEND gnustep_includes "${CMAKE_MATCH_1}")
    endif()
  elseif(NOT flag MATCHES "^-(MMD|MP|g|O[0-9s]?|Wall|fPIC)$")
    list(APPEND gnustep_options "${flag}")
  endif()
endforeach()
find_library(MORVA_GNUSTEP_BASE gnustep-base REQUIRED)
execute_process(COMMAND "${CMAKE_OBJC_COMPILER}" -print-file-name=libobjc.so OUTPUT_VARIABLE objc_runtime
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
add_library(GNUstep::Base INTERFACE IMPORTED)
set_target_properties(GNUstep::Base PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${gnustep_includes}"
  INTERFACE_COMPILE_OPTIONS "$<$<COMPILE_LANGUAGE:OBJC,OBJCXX>:${gnustep_options}>"
  INTERFACE_LINK_LIBRARIES "${MORVA_GNUSTEP_BASE};${objc_runtime}")

# Our own Objective-C builds warning-free as our C++ does, with GCC's warnings whichever compiler the tree's C++ has.
set(MORVA_OBJC_WARNINGS -Wall -Wextra -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
    -Wno-maybe-uninitialized)
if(MORVA_WERROR)
  list(APPEND MORVA_OBJC_WARNINGS -Werror)
endif()
# CMake knows no language standards of GCC's Objective-C front ends: the C++ files' standard, and C11.
set(MORVA_OBJCXX_OPTIONS -std=c++${CMAKE_CXX_STANDARD} -fobjc-call-cxx-cdtors)
set(MORVA_OBJC_OPTIONS -std=gnu11)

# What the Objective-C runtime and Foundation keep until the process ends is no leak of ours: the runtime's tables
# (scripts/lsan.supp), and what GNUstep's classes keep, which the leak check sees only before Foundation's exit
# handler (FoundationLeakCheck.m, linked into every program that links Foundation).
if(MORVA_SANITIZE)
  string(APPEND MORVA_LSAN_OPTIONS ":suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")
  add_library(MorvaFoundationLeakCheck OBJECT "${CMAKE_CURRENT_LIST_DIR}/FoundationLeakCheck.m")
  # Foundation's flags without GNUstep::Base, whose links hold this.
  target_compile_options(MorvaFoundationLeakCheck PRIVATE ${gnustep_options} ${MORVA_OBJC_OPTIONS})
  target_include_directories(MorvaFoundationLeakCheck SYSTEM PRIVATE ${gnustep_includes})
  set_property(TARGET GNUstep::Base APPEND PROPERTY INTERFACE_LINK_LIBRARIES
               "$<TARGET_OBJECTS:MorvaFoundationLeakCheck>")
endif()

# The flags a header of the Objective-C layer is compiled with alone (scripts/check-headers.sh).
list(TRANSFORM gnustep_includes PREPEND "-isystem;" OUTPUT_VARIABLE header_includes)
string(REPLACE ";" "\n" header_flags "${gnustep_options};${header_includes};${MORVA_OBJCXX_OPTIONS}")
file(WRITE "${CMAKE_BINARY_DIR}/morva-objc-flags.txt" "${header_flags}\n")

#   morva_objc_sources(target)
# Gives the .m and .mm files of a target what Objective-C needs: GNUstep's Foundation, our warnings, none of the
# precompiled headers or units of the C++ files; and a program the C++ compiler's driver for its link (which CMake
# picks anyway once a C++ file or library is in it).
function(morva_objc_sources target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.mm?$")
  if(NOT sources)
    return()
  endif()
  set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${MORVA_OBJC_WARNINGS}
               $<$<COMPILE_LANGUAGE:OBJCXX>:${MORVA_OBJCXX_OPTIONS}> $<$<COMPILE_LANGUAGE:OBJC>:${MORVA_OBJC_OPTIONS}>)
  set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
  set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${target} PRIVATE GNUstep::Base)
  else()
    target_link_libraries(${target} PUBLIC GNUstep::Base)
    set_property(GLOBAL APPEND PROPERTY MORVA_OBJC_LIBRARIES ${target})
  endif()
endfunction()

# A library's file of categories or classes that no other file names (the SDK categories, a class found by its name)
# defines no symbol a program asks for, so the linker would leave it out of the program and its methods would be
# missing at run time. So a program links every library of Objective-C whole, as -ObjC does on the platform: the
# test programs and the programs of morva_add_program. Called when every target is known (the end of the top
# CMakeLists.txt), after morva_link_test_programs, whose libraries linked whole are not linked so twice.
function(morva_link_objc_libraries)
  get_property(objc_libraries GLOBAL PROPERTY MORVA_OBJC_LIBRARIES)
  get_property(test_programs GLOBAL PROPERTY MORVA_TEST_PROGRAMS)
  get_property(programs GLOBAL PROPERTY MORVA_PROGRAMS)
  foreach(program IN LISTS test_programs programs)
    morva_linked_targets(linked ${program})
    get_target_property(already ${program} MORVA_WHOLE_ARCHIVES)
    set(libraries "")
    foreach(library IN LISTS objc_libraries)
      if(library IN_LIST linked AND NOT library IN_LIST already)
        list(APPEND libraries "$<TARGET_FILE:${library}>")
      endif()
    endforeach()
    if(libraries)
      list(JOIN libraries "," files)
      target_link_options(${program} PRIVATE "LINKER:--whole-archive,${files},--no-whole-archive")
    endif()
  endforeach()
endfunction()
