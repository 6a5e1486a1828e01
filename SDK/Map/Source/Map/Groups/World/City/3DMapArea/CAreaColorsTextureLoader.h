#pragma once

#include "Map/Source/Map/Groups/World/City/3DMapArea/CAreaColors.h"
#include "Map/Source/Map/Groups/World/City/Colors/CSkinColorsToTextureLoader.h"

#include <vector>

// The area colour texture, 36 by 1: texel k holds the k-th colour of the skin's area table in ascending key order,
// which is the colour of EAreaColor k when the skin defines all 36. Effects name it "t:CAreaColorsTextureLoader".
class CAreaColorsTextureLoader : public Map::CSkinColorsToTextureLoader<CAreaColorsTextureLoader>
{
    DECLARE_CLASS(CAreaColorsTextureLoader)

public:
    static constexpr const char* kResourceId = "map/colors/colors.area";

    CAreaColorsTextureLoader() = default;
    Library::CResource* Load() override;
};

namespace Map
{
// The packed colour of each EAreaColor at its value, transparent black where the table has none; none without a
// table.
std::vector<unsigned int> AreaColorTexels(const CAreaColors* colors);
}  // namespace Map
