/*
 * Has rsvg-convert draw an SVG document to a PNG in the given folder and reads that back as a
 * CPicture.
 */
#include "Support/Pictures/SvgPicture.h"

#include "Support/Environment/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace MorvaTest
{
CPicture RenderedSvg(const std::string& svg, int width, const TempFolder& folder)
{
    // The names are fixed, so a second call with the same folder overwrites the files of the
    // first.
    const std::string source = folder.Path("picture.svg");
    const std::string png = folder.Path("picture.png");
    std::ofstream(source, std::ios::binary | std::ios::trunc) << svg;
    const std::string command = "rsvg-convert --width=" + std::to_string(width) + " -o '" + png + "' '" + source + "'";
    CPicture picture;
    if (std::system(command.c_str()) != 0 || !ReadPng(png, picture))
        throw std::runtime_error("rsvg-convert could not draw the picture (scripts/install-deps.sh installs it)");
    return picture;
}
}  // namespace MorvaTest
