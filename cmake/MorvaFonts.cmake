# The fonts the engine draws text with. The logical fonts "regular", "bold" and "italic" are DejaVu Sans from the
# system (fonts-dejavu-core); the fonts folder holds the engine's own two, copies of free fonts under the names the
# engine gives them: "roadsigns" (DejaVu Sans Condensed Bold, fonts-dejavu-extra) and "MorvaIcons" (Font Awesome,
# fonts-font-awesome).

find_file(MORVA_DEJAVU_SANS_FONT DejaVuSans.ttf PATH_SUFFIXES share/fonts/truetype/dejavu REQUIRED)
find_file(MORVA_ROADSIGNS_FONT DejaVuSansCondensed-Bold.ttf PATH_SUFFIXES share/fonts/truetype/dejavu REQUIRED)
find_file(MORVA_ICONS_FONT fontawesome-webfont.ttf PATH_SUFFIXES share/fonts/truetype/font-awesome REQUIRED)
get_filename_component(MORVA_DEJAVU_FOLDER "${MORVA_DEJAVU_SANS_FONT}" DIRECTORY)

#   morva_copy_fonts("${CMAKE_BINARY_DIR}/resources/res/fonts")
# Makes a fonts folder with the engine's two fonts, when configuring.
function(morva_copy_fonts folder)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${MORVA_ROADSIGNS_FONT}" "${folder}/roadsigns.ttf" ONLY_IF_DIFFERENT)
  file(COPY_FILE "${MORVA_ICONS_FONT}" "${folder}/MorvaIcons.ttf" ONLY_IF_DIFFERENT)
endfunction()
