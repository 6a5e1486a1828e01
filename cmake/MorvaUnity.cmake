# Unity builds of the engine, the tools, the host and the tests: a file costs mostly the headers it
# parses and the templates it instantiates, which a unit of several files pays once. Files stay where they are; the
# build compiles generated units that include them, in the order of their folders, at most MORVA_UNITY_BATCH_SIZE
# per unit (MORVA_UNITY_TEST_BATCH_SIZE in a test binary).
#
# Files of one unit share one unnamed namespace, so two of them may not define the same helper or constant. Each
# file's names at namespace scope (what its lines in the first column define: constants, helpers, types, aliases,
# macros, and the enumerators of unscoped enumerations) are read at configure time with the named namespaces they lie
# in, and a file joins the first unit that defines none of them in the same namespace or in one around the other
# (where one would hide the other); namespaces side by side may each define a name. A type or namespace alias may
# repeat, word for word, one of the unit's, as C++ allows the same alias twice in a scope. What that reading cannot
# see (a name a header of another file defines, an overload made ambiguous by another file's using directive) shows
# as a compile error of the unit: list the file in MORVA_UNITY_ALONE (path below the project) or give it the source
# property SKIP_UNITY_BUILD_INCLUSION, and it is compiled alone.
#
# The names a using directive at namespace scope brings in are not read, and a clash with them is silent: they
# count as the global namespace's, so a same-named constant of an earlier file in the unit hides them. Test files
# bring names in by using declarations, which the reading sees.
#
# The units include their files by paths relative to the tree's folder (SDK, Tools, Tests, Interface/Source: an
# include directory of every target there, morva_include_root), never by absolute ones, so that ccache finds what
# another clone compiled.
#
# Every tree builds so, the g++ one of the host as the clang one of the tests: the host's Release build costs 2.6
# times less processor time in units. A file that leans on an include its unit happens to make shows in no tree;
# scripts/check-headers.sh compiles each header and each source file alone, so that none does.

option(MORVA_UNITY_BUILD "Compile files in units of several files" ON)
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
# aliases as name=digest of the line (which another file may repeat word for word, but not define otherwise). Each
# name is NAME@SCOPE, SCOPE the named namespaces it lies in ("MorvaTest::RoadMaps"; empty for the global one): an
# unnamed namespace adds nothing, as the files of a unit share it. A namespace ends at its closing comment.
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
  # One element a namespace the line lies in, "-" for an unnamed one.
  set(namespaces "")
  set(scope "")
  foreach(line IN LISTS lines)
    if(in_enum AND line MATCHES "^    ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_1}@${scope}")
    elseif(line MATCHES "^ ")
    elseif(line MATCHES "^}  // namespace")
      list(POP_BACK namespaces)
      set(scope "${namespaces}")
      list(REMOVE_ITEM scope "-")
      list(JOIN scope "::" scope)
    elseif(line MATCHES "^}")
      set(in_enum FALSE)
    elseif(line MATCHES "^namespace( ([A-Za-z_][A-Za-z0-9_:]*))? *{?$")
      if(CMAKE_MATCH_2)
        list(APPEND namespaces "${CMAKE_MATCH_2}")
      else()
        list(APPEND namespaces "-")
      endif()
      set(scope "${namespaces}")
      list(REMOVE_ITEM scope "-")
      list(JOIN scope "::" scope)
    elseif(line MATCHES "^(struct|class|union|enum class|enum struct|enum) ([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_2}@${scope}")
      if(CMAKE_MATCH_1 STREQUAL "enum")
        set(in_enum TRUE)
      endif()
    elseif(line MATCHES "^(using|namespace) ([A-Za-z_][A-Za-z0-9_]*) *=")
      string(MD5 digest "${line}")
      list(APPEND aliases "${CMAKE_MATCH_2}@${scope}=${digest}")
    elseif(line MATCHES "^using [A-Za-z0-9_:]*::([A-Za-z_][A-Za-z0-9_]*) *;")
      list(APPEND used "${CMAKE_MATCH_1}@${scope}")
    elseif(line MATCHES "^#define ([A-Za-z_][A-Za-z0-9_]*)")
      # A macro knows no namespaces.
      list(APPEND names "${CMAKE_MATCH_1}@")
    elseif(line MATCHES "^[^(={;]*[^A-Za-z0-9_:~(={;]([A-Za-z_][A-Za-z0-9_]*) *([(={]|@<@)")
      # A variable or a function: the name before its first bracket or initializer (not a member, not an operator,
      # not a name called in the initializer, as in `Path const kRoot{Path("/")}`).
      if(NOT CMAKE_MATCH_1 STREQUAL "operator")
        list(APPEND names "${CMAKE_MATCH_1}@${scope}")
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

# The names NAME@SCOPE (an alias's digest dropped) with NAME in each namespace around SCOPE and in SCOPE itself: a
# name hides the same name of an enclosing namespace from the code inside its own, so the two clash; the same name
# in namespaces side by side does not.
function(morva_unity_enclosing names out_var)
  set(enclosing "")
  foreach(name IN LISTS names)
    if(name STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "=.*" "" name "${name}")
    string(REGEX REPLACE "@.*" "" bare "${name}")
    string(REGEX REPLACE "^[^@]*@" "" scope "${name}")
    set(outer "")
    list(APPEND enclosing "${bare}@")
    string(REPLACE "::" ";" parts "${scope}")
    foreach(part IN LISTS parts)
      if(outer STREQUAL "")
        set(outer "${part}")
      else()
        string(APPEND outer "::${part}")
      endif()
      list(APPEND enclosing "${bare}@${outer}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES enclosing)
  set(${out_var} "${enclosing}" PARENT_SCOPE)
endfunction()

# Whether a name of one list and a name of another are one name in one namespace, or one in a namespace around the
# other's. other_enclosing is morva_unity_enclosing of the other list.
function(morva_unity_overlap names other other_enclosing out_overlap)
  set(overlap FALSE)
  string(REGEX REPLACE "=[0-9a-f]+" "" names "${names}")
  string(REGEX REPLACE "=[0-9a-f]+" "" other "${other}")
  foreach(name IN LISTS names)
    if(name IN_LIST other_enclosing)
      set(overlap TRUE)
    endif()
  endforeach()
  if(NOT overlap)
    morva_unity_enclosing("${names}" enclosing)
    foreach(name IN LISTS enclosing)
      if(name IN_LIST other)
        set(overlap TRUE)
      endif()
    endforeach()
  endif()
  set(${out_overlap} ${overlap} PARENT_SCOPE)
endfunction()

# Adds a file's names (of morva_unity_names) to unit number index.
function(morva_unity_add index names used aliases)
  foreach(kind IN ITEMS names used aliases)
    set(added ${unit_${index}_${kind}} ${${kind}})
    morva_unity_enclosing("${${kind}}" enclosing)
    set(unit_${index}_${kind} ${added} PARENT_SCOPE)
    set(unit_${index}_${kind}_enclosing ${unit_${index}_${kind}_enclosing} ${enclosing} PARENT_SCOPE)
  endforeach()
endfunction()

# Whether a file of these names may not join unit number index: a name it defines clashes with every name of the
# unit, a using declaration with a definition or an alias, and an alias with all but the same alias; each only in
# the same namespace or one around the other.
function(morva_unity_clash index names used aliases out_clash)
  set(defined ${unit_${index}_names})
  set(declared ${unit_${index}_used})
  set(aliased ${unit_${index}_aliases})
  set(defined_enclosing ${unit_${index}_names_enclosing})
  set(declared_enclosing ${unit_${index}_used_enclosing})
  set(aliased_enclosing ${unit_${index}_aliases_enclosing})
  morva_unity_overlap("${names}" "${defined};${declared};${aliased}"
                      "${defined_enclosing};${declared_enclosing};${aliased_enclosing}" clash)
  if(NOT clash)
    morva_unity_overlap("${used}" "${defined};${aliased}" "${defined_enclosing};${aliased_enclosing}" clash)
  endif()
  if(NOT clash)
    morva_unity_overlap("${aliases}" "${defined};${declared}" "${defined_enclosing};${declared_enclosing}" clash)
  endif()
  foreach(alias IN LISTS aliases)
    string(REGEX MATCH "^[^@]*@" name "${alias}")
    string(REGEX MATCH "=[0-9a-f]+$" digest "${alias}")
    set(different ${aliased})
    list(FILTER different INCLUDE REGEX "^${name}")
    list(FILTER different EXCLUDE REGEX "${digest}$")
    if(different AND NOT clash)
      morva_unity_enclosing("${different}" different_enclosing)
      morva_unity_overlap("${alias}" "${different}" "${different_enclosing}" clash)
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
  if(NOT MORVA_UNITY_BUILD)
    return()
  endif()
  # g++ takes the classes of an included file for a header's, and warns of each whose member has a type of the
  # unnamed namespace, which the files of a unit share by design.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
  set(batch_size ${MORVA_UNITY_BATCH_SIZE})
  if(ARG_BATCH_SIZE)
    set(batch_size ${ARG_BATCH_SIZE})
  endif()
  morva_include_root(tree_dir)
  get_target_property(sources ${target} SOURCES)
  set(unit_count 0)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE path)
    file(RELATIVE_PATH below_tree "${tree_dir}" "${path}")
    get_source_file_property(skip "${source}" SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(own_options "${source}" COMPILE_OPTIONS)
    get_source_file_property(header_only "${source}" HEADER_FILE_ONLY)
    file(RELATIVE_PATH below_project "${PROJECT_SOURCE_DIR}" "${path}")
    if(NOT path MATCHES "\\.cpp$" OR below_tree MATCHES "^\\.\\./" OR skip OR own_options OR header_only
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
    morva_unity_add(${chosen} "${names}" "${used}" "${aliases}")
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
