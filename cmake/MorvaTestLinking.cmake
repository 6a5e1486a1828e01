# How the test binaries of the sanitizer tree link.
#
# In the sanitizer tree the tests' own code is compiled unoptimised (morva_mark_unoptimized), the engine optimised. An
# inline function that both kinds call and do not inline (a vector's growth, a shared pointer's release) is compiled
# into both, and the linker keeps the first copy it reads: that of the test binary's own objects, which come before its
# libraries and are unoptimised. The engine's modules would then call slow copies in their inner loops: a quarter to a
# third of the processor time of the tests over the built Monaco. So a test binary reads its optimised libraries first;
# whole, as a library's members are otherwise read only for what the objects after them leave undefined.

function(morva_mark_unoptimized target)
  set_property(TARGET ${target} PROPERTY MORVA_UNOPTIMIZED ON)
endfunction()

# Each ctest entry starts a test binary, whose start costs a tenth of a second of processor time; a position
# independent one first applies some two million relocations (most of them the sanitizers' tables of globals and
# types), a quarter of that. So the test binaries are not position independent there.
#
# Called when every target is known (the end of the top CMakeLists.txt). Only the test binaries: the fuzz targets
# run for a fixed time, faster or not, and the tools' and the host program's own objects are optimised.
function(morva_link_test_programs)
  if(NOT MORVA_SANITIZE)
    return()
  endif()
  get_property(programs GLOBAL PROPERTY MORVA_TEST_PROGRAMS)
  foreach(program IN LISTS programs)
    morva_linked_targets(linked ${program})
    set(libraries "")
    foreach(target IN LISTS linked)
      get_target_property(type ${target} TYPE)
      get_target_property(unoptimized ${target} MORVA_UNOPTIMIZED)
      if(type STREQUAL "STATIC_LIBRARY" AND NOT unoptimized)
        list(APPEND libraries ${target})
      endif()
    endforeach()
    set_property(TARGET ${program} PROPERTY MORVA_WHOLE_ARCHIVES ${libraries})
    if(libraries)
      list(TRANSFORM libraries REPLACE "(.+)" "$<TARGET_FILE:\\1>")
      list(JOIN libraries "," files)
      target_link_options(${program} PRIVATE "LINKER:--whole-archive,${files},--no-whole-archive")
    endif()
    target_link_options(${program} PRIVATE -no-pie)
  endforeach()
endfunction()
