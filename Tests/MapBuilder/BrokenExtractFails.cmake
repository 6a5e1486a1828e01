# Runs "MapBuilder --verify" on the first bytes of an extract, in a fresh folder under the system's temporary
# folder, removed afterwards; fails unless the builder refuses it with exit status 1 and a message naming the
# extract, and leaves nothing in the output folder.
#
#   cmake -DMAP_BUILDER=... -DEXTRACT=... -DBYTES=800000 -P BrokenExtractFails.cmake
if(DEFINED ENV{TMPDIR})
  set(temp "$ENV{TMPDIR}")
else()
  set(temp "/tmp")
endif()
string(RANDOM LENGTH 16 suffix)
set(folder "${temp}/MapBuilderTest-${suffix}")
file(MAKE_DIRECTORY "${folder}")

execute_process(COMMAND head -c "${BYTES}" "${EXTRACT}" OUTPUT_FILE "${folder}/broken.osm.pbf")
execute_process(COMMAND "${MAP_BUILDER}" --verify "${folder}/broken.osm.pbf" "${folder}/maps"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
file(GLOB left LIST_DIRECTORIES true "${folder}/maps/*" "${folder}/maps/.*")
file(REMOVE_RECURSE "${folder}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "MapBuilder exited with ${result} on a broken extract")
endif()
if(NOT errors MATCHES "cannot read .*broken.osm.pbf")
  message(FATAL_ERROR "MapBuilder did not say which extract it could not read: ${errors}")
endif()
if(left)
  message(FATAL_ERROR "MapBuilder left files behind: ${left}")
endif()
