# Runs "MapBuilder --verify --code CODE EXTRACT folder" into a fresh folder under the system's temporary folder,
# removed afterwards; fails unless the builder exits with 0 and the map folder is there.
#
#   cmake -DMAP_BUILDER=... -DEXTRACT=... -DCODE=mco -P BuildVerifiedInTempFolder.cmake
if(DEFINED ENV{TMPDIR})
  set(temp "$ENV{TMPDIR}")
else()
  set(temp "/tmp")
endif()
string(RANDOM LENGTH 16 suffix)
set(folder "${temp}/MapBuilderTest-${suffix}")

execute_process(COMMAND "${MAP_BUILDER}" --verify --code "${CODE}" "${EXTRACT}" "${folder}" RESULT_VARIABLE result)
file(GLOB maps "${folder}/${CODE}.osm.*/${CODE}.l2g")
file(REMOVE_RECURSE "${folder}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "MapBuilder --verify exited with ${result}")
endif()
if(NOT maps)
  message(FATAL_ERROR "MapBuilder --verify left no map folder")
endif()
