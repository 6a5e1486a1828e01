#pragma once

#include <cstdint>
#include <vector>

namespace MapReader
{
// An icon the application supplies for its POIs: 8-bit RGBA, row by row from the top, width × height pixels.
struct IconImage
{
    uint32_t m_nWidth = 0;
    uint32_t m_nHeight = 0;
    std::vector<uint8_t> m_rgba;
};
}  // namespace MapReader
