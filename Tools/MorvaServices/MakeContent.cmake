# Makes the content server's data folder CONTENT anew: "catalogue.json", a copy of CATALOGUE, and "maps", a maps
# storage folder with copies of the map folders of the maps storage folders MAPS (and the world map "wcl" of the
# first), and the regional maps of REGIONS ("CODE=EXTRACT;...") built into it by MAP_BUILDER.
#
#   cmake -DMAP_BUILDER=... -DCONTENT=... -DCATALOGUE=... -DMAPS="a/maps;b/maps" -DREGIONS=... -P MakeContent.cmake
file(REMOVE_RECURSE "${CONTENT}")
file(MAKE_DIRECTORY "${CONTENT}/maps")
file(COPY "${CATALOGUE}" DESTINATION "${CONTENT}")
# A map folder is "{code}.{provider}.{YYYY}.{MM}".
list(GET MAPS 0 first_maps)
set(map_folders "${first_maps}/wcl")
foreach(maps IN LISTS MAPS)
  file(GLOB folders LIST_DIRECTORIES true "${maps}/*.*.*.*")
  list(APPEND map_folders ${folders})
endforeach()
foreach(folder IN LISTS map_folders)
  if(IS_DIRECTORY "${folder}")
    file(COPY "${folder}" DESTINATION "${CONTENT}/maps")
  endif()
endforeach()
foreach(region IN LISTS REGIONS)
  string(REPLACE "=" ";" region_parts "${region}")
  list(GET region_parts 0 code)
  list(GET region_parts 1 extract)
  execute_process(COMMAND "${MAP_BUILDER}" --code "${code}" "${extract}" "${CONTENT}/maps" OUTPUT_QUIET
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "MapBuilder exited with ${result} for the region ${code}")
  endif()
endforeach()
file(TOUCH "${CONTENT}/.made")
