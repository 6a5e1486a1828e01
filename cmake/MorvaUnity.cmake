# Unity builds of the tests' own code, and of the engine's in the sanitizer tree: a file costs mostly the headers it
# parses and the templates it instantiates, which a unit of several files pays once. Files stay where they are; the
# build compiles generated units that include them, in the order of their folders, at most MORVA_UNITY_BATCH_SIZE
# per unit (MORVA_UNITY_TEST_BATCH_SIZE in a test binary).
#
# Files of one unit share one unnamed namespace, so two of them may not define the same helper or constant. Each
# file's names at namespace scope (what its lines in the first column define: constants, helpers, types, aliases,
# macros, and the enumerators of unscoped enumerations) are read at configure time, and a file joins the first unit
# that defines none of them; a type or namespace alias may repeat, word for word, one of the unit's, as C++ allows
# the same alias twice in a scope. What that reading cannot see (a name a header of another file defines, an overload
# made ambiguous by another file's using directive) shows as a compile error of the unit: list the file in
# MORVA_UNITY_ALONE (path below the project) or give it the source property SKIP_UNITY_BUILD_INCLUSION, and it is
# compiled alone.
#
# The names a using directive at namespace scope brings in are not read, and a clash with them is silent: they
# count as the global namespace's, so a same-named constant of an earlier file in the unit hides them. Test files
# bring names in by using declarations, which the reading sees.
#
# The units include their files by paths relative to the tree's folder (SDK, Tools, Tests: an include directory of
# every target there), never by absolute ones, so that ccache finds what another clone compiled.
#
# Only with clang: g++ takes the classes of an included file for a header's and warns about every test fixture in
# an unnamed namespace (-Wsubobject-linkage), so a g++ build compiles each file as written.

option(MORVA_UNITY_BUILD "Compile files in units of several files (clang; the engine only with MORVA_SANITIZE)" ON)
set(MORVA_UNITY_BATCH_SIZE 20 CACHE STRING "Most files in one unit of a unity build")
# A test binary's files are compiled unoptimised, and what a unit of them costs is mostly the code of the library
# templates they instantiate (containers, smart pointers, strings), most of which its files share: units of 40 files
# compile the test binaries in an eighth less time than units of 20, units of 80 in an eighth less again (a unit of
# 80 takes up to 2.5 GB). The engine's optimised units gain nothing so.
set(MORVA_UNITY_TEST_BATCH_SIZE 80 CACHE STRING "Most files in one unit of a test binary's unity build")

# A helper of these files has the name of one that a header of a neighbour declares.
set(MORVA_UNITY_ALONE
  Apps/MorvaHost/MapTour.cpp
  Tests/Fuzz/Seeds/CountriesInfoSeeds.cpp
  Tests/Library/Codecs/CGooglePolylineTest.cpp
  Tests/Support/BuiltMaps/GridMap.cpp
)

# The names a test file defines at namespace scope, as far as its lines in the first column show them, those it
# brings in by using declarations (which another file may repeat, but not define), and its type and namespace
# aliases as name=digest of the line (which another file may repeat word for word, but not define otherwise).
function(morva_unity_names path out_defined out_used out_aliases)
  # Lines in the first column, and the enumerators of an unscoped enumeration (one a line, indented once).
  file(STRINGS "${path}" lines REGEX "^[A-Za-z#[}]|^    [A-Za-z_][A-Za-z0-9_]* *(=[^=]*)?,?$")
  # A square bracket would hold the lines up to the next closing one together as one list element.
  string(REPLACE "[" "@<@" lines "${lines}")
  string(REPLACE "]" "@>@" lines "${lines}")
  set(names "")
  set(used "")
  set(aliases "")
  set(in_enum FALSE)
  foreach(line IN LISTS lines)
    if(in_enum AND line MATCHES "^    ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ ")
    elseif(line MATCHES "^}")
      set(in_enum FALSE)
    elseif(line MATCHES "^(struct|class|union|enum class|enum struct|enum) ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_2}")
      if(CMAKE_MATCH_1 STREQUAL "enum")
        set(in_enum TRUE)
      endif()
    elseif(line MATCHES "^(using|namespace) ([A-Za-z_][A-Za-z0-9_]*) *=")
      string(MD5 digest "${line}")
      list(APPEND aliases "${CMAKE_MATCH_2}=${digest}")
    elseif(line MATCHES "^using [A-Za-z0-9_:]*::([A-Za-z_][A-Za-z0-9_]*) *;")
      list(APPEND used "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^#define ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[^(={;]*[^A-Za-z0-9_:~(={;]([A-Za-z_][A-Za-z0-9_]*) *([(={]|@<@)")
      # A variable or a function: the name before its first bracket or initializer (not a member, not an operator,
      # not a name called in the initializer, as in `Path const kRoot{Path("/")}`).
      if(NOT CMAKE_MATCH_1 STREQUAL "operator")
        list(APPEND names "${CMAKE_MATCH_1}")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(REMOVE_DUPLICATES used)
  list(REMOVE_DUPLICATES aliases)
  set(${out_defined} "${names}" PARENT_SCOPE)
  set(${out_used} "${used}" PARENT_SCOPE)
  set(${out_aliases} "${aliases}" PARENT_SCOPE)
endfunction()

# Whether a file of these names may not join unit number index: a name it defines clashes with every name of the
# unit, a using declaration with a definition or an alias, and an alias with all but the same alias.
function(morva_unity_clash index names used aliases out_clash)
  set(defined ${unit_${index}_names})
  set(declared ${unit_${index}_used})
  set(aliased ${unit_${index}_aliases})
  string(REGEX REPLACE "=[0-9a-f]+" "" aliased_names "${aliased}")
  set(clash FALSE)
  foreach(name IN LISTS names)
    if(name IN_LIST defined OR name IN_LIST declared OR name IN_LIST aliased_names)
      set(clash TRUE)
    endif()
  endforeach()
  foreach(name IN LISTS used)
    if(name IN_LIST defined OR name IN_LIST aliased_names)
      set(clash TRUE)
    endif()
  endforeach()
  foreach(alias IN LISTS aliases)
    string(REGEX REPLACE "=.*" "" name "${alias}")
    if(name IN_LIST defined OR name IN_LIST declared OR (name IN_LIST aliased_names AND NOT alias IN_LIST aliased))
      set(clash TRUE)
    endif()
  endforeach()
  set(${out_clash} ${clash} PARENT_SCOPE)
endfunction()

# Replaces the C++ sources of a target by generated units of at most BATCH_SIZE files (MORVA_UNITY_BATCH_SIZE by
# default). The target's files lie in one top folder (SDK, Tools, Tests or Apps), an include directory of the
# target.
#
#   morva_unity_build(RootTests BATCH_SIZE ${MORVA_UNITY_TEST_BATCH_SIZE})
function(morva_unity_build target)
  cmake_parse_arguments(ARG "" "BATCH_SIZE" "" ${ARGN})
  if(NOT MORVA_UNITY_BUILD OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(batch_size ${MORVA_UNITY_BATCH_SIZE})
  if(ARG_BATCH_SIZE)
    set(batch_size ${ARG_BATCH_SIZE})
  endif()
  file(RELATIVE_PATH below_project "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" tree "${below_project}")
  set(tree_dir "${PROJECT_SOURCE_DIR}/${tree}")
  get_target_property(sources ${target} SOURCES)
  set(unit_count 0)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE path)
    file(RELATIVE_PATH below_project "${PROJECT_SOURCE_DIR}" "${path}")
    get_source_file_property(skip "${source}" SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(own_options "${source}" COMPILE_OPTIONS)
    get_source_file_property(header_only "${source}" HEADER_FILE_ONLY)
    if(NOT path MATCHES "\\.cpp$" OR NOT below_project MATCHES "^${tree}/" OR skip OR own_options OR header_only
       OR below_project IN_LIST MORVA_UNITY_ALONE)
      continue()
    endif()
    set_source_files_properties("${source}" PROPERTIES HEADER_FILE_ONLY ON)
    morva_unity_names("${path}" names used aliases)
    # The first unit with room that defines none of the file's names.
    set(chosen "")
    set(index 0)
    while(index LESS unit_count AND chosen STREQUAL "")
      list(LENGTH unit_${index}_files in_unit)
      if(in_unit LESS batch_size)
        morva_unity_clash(${index} "${names}" "${used}" "${aliases}" clash)
        if(NOT clash)
          set(chosen ${index})
        endif()
      endif()
      math(EXPR index "${index} + 1")
    endwhile()
    if(chosen STREQUAL "")
      set(chosen ${unit_count})
      math(EXPR unit_count "${unit_count} + 1")
    endif()
    list(APPEND unit_${chosen}_files "${path}")
    list(APPEND unit_${chosen}_names ${names})
    list(APPEND unit_${chosen}_used ${used})
    list(APPEND unit_${chosen}_aliases ${aliases})
  endforeach()

  set(number 0)
  while(number LESS unit_count)
    set(text "// Generated by cmake/MorvaUnity.cmake: one unit of ${target}.\n")
    foreach(path IN LISTS unit_${number}_files)
      file(RELATIVE_PATH below_tree "${tree_dir}" "${path}")
      string(APPEND text "#include \"${below_tree}\"\n")
    endforeach()
    set(unit_file "${CMAKE_CURRENT_BINARY_DIR}/Unity/${target}_${number}.cpp")
    # Written only when it changes, so that a new configure does not rebuild every unit.
    set(old_text "")
    if(EXISTS "${unit_file}")
      file(READ "${unit_file}" old_text)
    endif()
    if(NOT old_text STREQUAL text)
      file(WRITE "${unit_file}" "${text}")
    endif()
    target_sources(${target} PRIVATE "${unit_file}")
    math(EXPR number "${number} + 1")
  endwhile()
endfunction()
