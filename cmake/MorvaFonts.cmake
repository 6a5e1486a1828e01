# The fonts the engine draws text with. The logical fonts "regular", "bold" and "italic" are DejaVu Sans from the
# system (fonts-dejavu-core); the fonts folder holds the engine's own, copies of free fonts under the names the
# engine gives them: "roadsigns" (DejaVu Sans Condensed Bold, fonts-dejavu-extra), "MorvaIcons" (Font Awesome,
# fonts-font-awesome) and "regular.ttf" (DejaVu Sans), the file the developer GUI reads its font from.

find_file(MORVA_DEJAVU_SANS_FONT DejaVuSans.ttf PATH_SUFFIXES share/fonts/truetype/dejavu REQUIRED)
find_file(MORVA_ROADSIGNS_FONT DejaVuSansCondensed-Bold.ttf PATH_SUFFIXES share/fonts/truetype/dejavu REQUIRED)
find_file(MORVA_ICONS_FONT fontawesome-webfont.ttf PATH_SUFFIXES share/fonts/truetype/font-awesome REQUIRED)
get_filename_component(MORVA_DEJAVU_FOLDER "${MORVA_DEJAVU_SANS_FONT}" DIRECTORY)

#   morva_copy_fonts("${CMAKE_BINARY_DIR}/resources/res/fonts")
# Makes a fonts folder with the engine's fonts, when configuring.
function(morva_copy_fonts folder)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${MORVA_ROADSIGNS_FONT}" "${folder}/roadsigns.ttf" ONLY_IF_DIFFERENT)
  file(COPY_FILE "${MORVA_ICONS_FONT}" "${folder}/MorvaIcons.ttf" ONLY_IF_DIFFERENT)
  file(COPY_FILE "${MORVA_DEJAVU_SANS_FONT}" "${folder}/regular.ttf" ONLY_IF_DIFFERENT)
endfunction()
