#pragma once

#include "Support/Pictures/Picture.h"

#include <string>

namespace MorvaTest
{
class TempFolder;

// The SVG document as rsvg-convert (librsvg2-bin, installed by scripts/install-deps.sh) draws it, width pixels
// wide, as other SVG readers outside a browser do; its files go into the folder. Throws when it cannot be drawn.
CPicture RenderedSvg(const std::string& svg, int width, const TempFolder& folder);
}  // namespace MorvaTest
