#pragma once

#include "Map/Source/Map/Groups/World/City/3DMapCity2D/C2DCityColors.h"
#include "Map/Source/Map/Groups/World/City/Colors/CSkinColorsToTextureLoader.h"

#include <vector>

// The 2D city colour texture, 128 by 22: row r is the colour of E2DCityColor r through its shading ramp, column i
// standing for the shade byte 2i. Effects name it "t:CCity2DColorsTextureLoader".
class CCity2DColorsTextureLoader : public Map::CSkinColorsToTextureLoader<CCity2DColorsTextureLoader>
{
    DECLARE_CLASS(CCity2DColorsTextureLoader)

public:
    static constexpr const char* kResourceId = "map/cityBuildings/colors.city2d";
    static constexpr int kShadeColumns = 128;

    CCity2DColorsTextureLoader() = default;
    Library::CResource* Load() override;
};

namespace Map
{
// The colour shaded for a column: shades below 248 darken it to between 166/256 and 252/256 of itself, the four
// highest blend it more and more towards white; alpha stays the colour's.
unsigned int City2DShadedColor(unsigned int colour, int column);
// 22 rows of 128 shaded colours, a colour the table lacks shaded from 0; none without a table.
std::vector<unsigned int> City2DColorTexels(const C2DCityColors* colors);
}  // namespace Map
