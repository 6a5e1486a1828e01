#pragma once

#include "Renderer/Source/3D/Gui/TrueTypeBytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Renderer::TrueType
{
// What keeps the glyphs of the glyf table, at the offsets the loca table gives (one more than the glyphs), from
// being drawn by the developer GUI's rasteriser within their bytes, in bounded time and memory; empty when nothing
// does. lineHeight is the font's ascent less its descent, above 0.
std::string GlyphsFault(Bytes glyf, const std::vector<uint64_t>& offsets, int lineHeight);
}  // namespace Renderer::TrueType
