#pragma once

#include "PAL/Graphics/LowFonts/Internal/TextLayout.h"

#include <string>
#include <vector>

// The steps of laying out a text that do not depend on its lines: code points, embedding levels, faces, break
// opportunities, and the shaping of a range into runs.
namespace PAL::Graphics::Fonts
{
// Per character of a text.
struct CTextProperties
{
    std::vector<uint8_t> m_vecLevels;   // bidirectional embedding levels (odd: right to left)
    std::vector<CFace*> m_vecFaces;     // the face that draws it
    std::vector<char> m_vecBreaks;      // libunibreak's opportunity after each character
    std::vector<uint32_t> m_vecScripts;  // HarfBuzz scripts, common ones taking their neighbour's
};

std::u32string DecodeUtf8(const std::string& text);
CTextProperties Analyse(const std::u32string& text, CFace& primary);
// The characters [start, end) cut into runs of one level, face and script and shaped within that range alone, in
// logical order.
std::vector<CShapedRun> ShapeRange(const std::u32string& text, const CTextProperties& properties, size_t start,
                                   size_t end);
// Reorders runs of a line from logical to visual order (rule L2 of the bidirectional algorithm).
void ReorderRuns(std::vector<CShapedRun>& runs, const CTextProperties& properties);
bool IsSpace(char32_t c);
}  // namespace PAL::Graphics::Fonts
