#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace Renderer
{
// What keeps the bytes from being a whole TrueType font as the developer GUI's rasteriser (Dear ImGui's
// stb_truetype) reads it; empty for a whole one. That rasteriser follows the offsets and counts it reads without
// checking them, and asserts on what it cannot read, so a cut or damaged file would send it outside the bytes or end
// the program: here the table directory, every table it lists, the tables the rasteriser needs (cmap, glyf, head,
// hhea, hmtx, loca, maxp), the cmap's subtables with their counts and the glyphs they map to, a Unicode encoding of a
// format it reads, the line height, the horizontal metrics and each glyph the loca table places (its header, box,
// outline and components, drawn where the rasteriser can draw them) must be whole.
//
//   const std::string fault = TrueTypeFontFault(bytes);   // "the table glyf ends past the file's end"
std::string TrueTypeFontFault(std::span<const unsigned char> bytes);
}  // namespace Renderer
