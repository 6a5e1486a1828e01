#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace MorvaTest
{
// One glyph as hb-shape prints it: index, cluster (code point index), advance and offsets in font units.
struct HbGlyph
{
    uint32_t m_nGlyph = 0;
    uint32_t m_nCluster = 0;
    int32_t m_nAdvance = 0;
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;

    bool operator==(const HbGlyph&) const = default;
};

// Shapes the UTF-8 text with the font file through HarfBuzz's hb-shape (libharfbuzz-bin): font units, HarfBuzz's
// own font functions, the direction given ("ltr", "rtl") or guessed (empty). Throws std::runtime_error when
// hb-shape cannot be run or prints something else.
std::vector<HbGlyph> HbShape(const std::filesystem::path& font, const std::string& text,
                             const std::string& direction = {});
}  // namespace MorvaTest
