# The pictures of a map view's own warning markers (the framework bundle's "Icons" folder, which MVMapView reads
# once for every view of the process), drawn at build time from small SVG pictures by rsvg-convert (librsvg2-bin,
# installed by scripts/install-deps.sh): no picture file is kept with the sources. The signs on which the engine
# writes the speed limit are plain, the speed cameras a camera on their kind's colour.

find_program(MORVA_RSVG_CONVERT rsvg-convert REQUIRED)

set(morva_camera_glyph
    "<rect x='8' y='14' width='24' height='15' rx='3' fill='white'/><rect x='14' y='10' width='8' height='5' fill='white'/><circle cx='20' cy='21.5' r='4.5' fill='@color@'/>")
# Each picture's name and SVG body on a 48 × 48 canvas (the cameras on 40 × 40).
set(morva_warning_icons
    "turn|48|<path d='M30 44 V26 Q30 15 19 15 H15' fill='none' stroke='#d0021b' stroke-width='6' stroke-linecap='round'/><path d='M17 4 L4 15 L17 26 Z' fill='#d0021b'/>"
    "speedLimitEu|48|<circle cx='24' cy='24' r='21' fill='white' stroke='#d0021b' stroke-width='5'/>"
    "speedLimitUs|48|<rect x='7' y='3' width='34' height='42' rx='4' fill='white' stroke='black' stroke-width='3'/>"
    "speedLimitAdvisory|48|<rect x='4' y='4' width='40' height='40' rx='4' fill='#ffd21f' stroke='black' stroke-width='3'/>"
    "speedLimitChange|48|<circle cx='24' cy='24' r='21' fill='white' stroke='#555555' stroke-width='4'/><line x1='11' y1='37' x2='37' y2='11' stroke='#555555' stroke-width='4'/>"
    "speedcam_speed|40|#1f5fbf"
    "speedcam_red_light|40|#d0021b"
    "speedcam_average|40|#7b3fbf"
    "speedcam_danger_info|40|#f28c00"
    "speedcam_closure|40|#444444"
    "speedcam_congestion|40|#b8860b"
    "speedcam_distance|40|#00897b"
    "speedcam_school_zone|40|#2e8b2e"
    "speedcam_police|40|#0d2f6e"
    "speedcam_weight|40|#6d4c41")

#   morva_make_warning_icons("${CMAKE_BINARY_DIR}/icons" icons)
# Makes the PNG pictures in the folder at build time; sets the variable to their paths, for a step that depends on
# them.
function(morva_make_warning_icons folder files_var)
  set(files)
  foreach(icon IN LISTS morva_warning_icons)
    string(REPLACE "|" ";" parts "${icon}")
    list(GET parts 0 name)
    list(GET parts 1 side)
    list(GET parts 2 body)
    if(body MATCHES "^#")
      set(color "${body}")
      string(CONFIGURE "<rect x='1' y='1' width='38' height='38' rx='7' fill='@color@'/>${morva_camera_glyph}" body
             @ONLY)
    endif()
    set(svg "${folder}/svg/${name}.svg")
    file(WRITE "${svg}" "<svg xmlns='http://www.w3.org/2000/svg' width='${side}' height='${side}'>${body}</svg>\n")
    add_custom_command(OUTPUT "${folder}/${name}.png"
                       COMMAND "${MORVA_RSVG_CONVERT}" -o "${folder}/${name}.png" "${svg}"
                       DEPENDS "${svg}" "${PROJECT_SOURCE_DIR}/cmake/MorvaIcons.cmake"
                       COMMENT "Drawing the warning picture ${name}.png"
                       VERBATIM)
    list(APPEND files "${folder}/${name}.png")
  endforeach()
  set(${files_var} "${files}" PARENT_SCOPE)
endfunction()
