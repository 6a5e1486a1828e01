#include "Map/Source/Map/Groups/World/City/3DMapArea/CAreaColorsTextureLoader.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
std::vector<unsigned int> AreaColorTexels(const CAreaColors* colors)
{
    std::vector<unsigned int> texels;
    if (colors == nullptr)
        return texels;
    // By the colour's value, not its rank: a skin without one kind leaves its texel transparent and no other moves.
    texels.assign(static_cast<size_t>(kAreaColorCount), 0u);
    for (const auto& [kind, colour] : colors->m_mapColors)
        if (const auto at = static_cast<size_t>(kind); at < texels.size())
            texels[at] = colour.ColorRef();
    return texels;
}
}  // namespace Map

Library::CResource* CAreaColorsTextureLoader::Load()
{
    const Library::ResPtr<Map::CAreaColors> colors = ReadTable<Map::CAreaColors>();
    return CreateTexture(Map::AreaColorTexels(colors.Get()), Library::CSize{Map::kAreaColorCount, 1});
}

BEGIN_REGISTER_CLASS(CAreaColorsTextureLoader, Library::CTextureLoader)
END_REGISTER_CLASS()
