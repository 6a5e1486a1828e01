# The warning sounds the audio settings name by default (the "sounds" storage folder, res/sound), made at build time
# as short tone patterns, each its own, by sox and encoded as Ogg Vorbis by oggenc (sox and vorbis-tools, installed by
# scripts/install-deps.sh): no sound file is kept with the sources.

find_program(MORVA_SOX sox REQUIRED)
find_program(MORVA_OGGENC oggenc REQUIRED)

# Each sound's file name and sox's effects that make it, mono 16-bit at 22050 Hz.
set(morva_warning_sounds
    "elevator.ogg|synth 0.15 sine 660 : synth 0.15 sine 880 : synth 0.3 sine 990"                  # speed camera
    "pulsar.ogg|synth 0.08 sine 1200 pad 0 0.08 repeat 3"                                           # speed limit
    "caramel.ogg|synth 0.5 sine 880-440"                                                            # dangerous turn
    "whale.ogg|synth 0.9 sine 200-320 tremolo 4 60"                                                 # railway
    "mushrooms.ogg|synth 0.1 square 700 pad 0 0.05 : synth 0.1 square 1050 pad 0 0.05 : synth 0.2 square 1400"
    "neutrino.ogg|synth 0.6 triangle 520 fade 0 0.6 0.4")                                           # last mile

#   morva_make_warning_sounds("${CMAKE_BINARY_DIR}/sounds" sounds)
# Makes the sounds in the folder at build time; sets the variable to their paths, for a step that depends on them.
function(morva_make_warning_sounds folder files_var)
  set(files)
  foreach(sound IN LISTS morva_warning_sounds)
    string(REPLACE "|" ";" parts "${sound}")
    list(GET parts 0 name)
    list(GET parts 1 effects)
    separate_arguments(effects UNIX_COMMAND "${effects}")
    get_filename_component(stem "${name}" NAME_WE)
    set(wav "${folder}/${stem}.wav")
    add_custom_command(OUTPUT "${folder}/${name}"
                       COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
                       COMMAND "${MORVA_SOX}" -n -r 22050 -c 1 -b 16 "${wav}" ${effects}
                       COMMAND "${MORVA_OGGENC}" -Q -o "${folder}/${name}" "${wav}"
                       COMMAND "${CMAKE_COMMAND}" -E rm -f "${wav}"
                       DEPENDS "${PROJECT_SOURCE_DIR}/cmake/MorvaSounds.cmake"
                       COMMENT "Making the warning sound ${name}"
                       VERBATIM)
    list(APPEND files "${folder}/${name}")
  endforeach()
  set(${files_var} "${files}" PARENT_SCOPE)
endfunction()
