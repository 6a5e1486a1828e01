#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Root/Source/String/CString.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>
#include <vector>

namespace Map
{
// The id of a stored mark set; ids grow by one per stored set and are not reused while the process runs.
using DebugObjectId = uint32_t;
constexpr DebugObjectId kNoDebugObject = 0xFFFFFFFFu;

// A line shown while its mark is selected; positions in 1e-5 degree, the colour packed red lowest, alpha highest.
struct DebugMarkLine
{
    Library::DOUBLEPOSITION m_from;
    Library::DOUBLEPOSITION m_to;
    uint32_t m_dwColor = 0;
};

// A geographic point drawn as a coloured square, joined by a line to the mark before it in its list, labelled with a
// text and reported by its description when a tap selects it.
struct DebugMark
{
    // Invalid: no square, never selected.
    Library::DOUBLEPOSITION m_position = Library::DOUBLEPOSITION::Invalid;
    std::vector<DebugMarkLine> m_vecLines;
    Root::CStringHashKey m_text;
    // Pixels, width then height; 0 or less: not measured yet (the layer measures it).
    int32_t m_textExtent[2] = {0, 0};
    Root::CString m_strDescription;
    uint32_t m_dwColor = 0;
    // Half the square's side along the latitude, 1e-5 degree; also the tap radius.
    float m_fSize = 0.0f;
    // Of the line from the previous mark; 0 or less: none.
    float m_fLineWidth = 0.0f;
};

// Labels and selection frames: the mark's colour with red, green and blue inverted.
constexpr uint32_t ContrastColor(uint32_t colour)
{
    return colour ^ 0x00FFFFFFu;
}
}  // namespace Map
