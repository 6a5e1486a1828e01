/*
 * Bakes the building colours of the skin into a texture. Load reads the table, City2DColorTexels
 * lays out one row per colour type, and City2DShadedColor works out each texel of a row from its
 * column.
 */
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/CCity2DColorsTextureLoader.h"

#include "PAL/GraphicsGrx/CLowGrx.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Map
{
namespace
{
constexpr unsigned int kOpaqueBlack = 0xFF000000u;
constexpr unsigned int kOpaqueWhite = 0xFFFFFFFFu;
// Shades from here on lighten instead of darken.
constexpr int kFirstLightShade = 248;
}  // namespace

unsigned int City2DShadedColor(unsigned int colour, int column)
{
    // Column 123 gives shade 246, the last that darkens, and column 124 gives 248, the first that
    // lightens.
    const int shade = static_cast<int>(std::clamp(2.0f * static_cast<float>(column), 0.0f, 255.0f));
    if (shade < kFirstLightShade)
    {
        // The weight is the share of the colour that remains: 166 at column 0, and 252 (252.5 cut
        // off) at column 123.
        const auto weight = static_cast<int>(static_cast<float>(shade) * 0.35f + 166.4f);
        return CLowGrx::GrxInterpolateColorsRGB(colour, kOpaqueBlack, static_cast<unsigned char>(weight));
    }
    // 224, 160, 96 and 32 for the shades 248 to 254 (62985 is 247 × 255).
    const int weight = 255 - (shade * 255 - 62985) / 8;
    return CLowGrx::GrxInterpolateColorsRGB(colour, kOpaqueWhite, static_cast<unsigned char>(weight));
}

std::vector<unsigned int> City2DColorTexels(const C2DCityColors* colors)
{
    std::vector<unsigned int> texels;
    if (colors == nullptr)
        return texels;
    texels.reserve(static_cast<size_t>(k2DCityColorCount) * ::CCity2DColorsTextureLoader::kShadeColumns);
    for (int row = 0; row < k2DCityColorCount; ++row)
    {
        const auto entry = colors->m_2DCityColors.find(static_cast<E2DCityColor>(row));
        // A missing colour still fills its row. Skipping it would move the later rows up, and a
        // row number has to equal its enum value.
        const unsigned int base = entry != colors->m_2DCityColors.end() ? entry->second.ColorRef() : 0u;
        for (int column = 0; column < ::CCity2DColorsTextureLoader::kShadeColumns; ++column)
            texels.push_back(City2DShadedColor(base, column));
    }
    return texels;
}
}  // namespace Map

Library::CResource* CCity2DColorsTextureLoader::Load()
{
    const Library::ResPtr<Map::C2DCityColors> colors = ReadTable<Map::C2DCityColors>();
    // Without a table the texel list is empty, while the size passed stays 128 by 22.
    return CreateTexture(Map::City2DColorTexels(colors.Get()), Library::CSize{kShadeColumns, Map::k2DCityColorCount});
}

BEGIN_REGISTER_CLASS(CCity2DColorsTextureLoader, Library::CTextureLoader)
END_REGISTER_CLASS()
