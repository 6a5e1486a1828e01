/*
 * Estimates the memory of the skin's area colour table and registers its one field for loading.
 */
#include "Map/Source/Map/Groups/World/City/3DMapArea/CAreaColors.h"

#include "Map/Source/Map/Groups/World/City/Colors/MapNodeSize.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
int32_t CAreaColors::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    // Map nodes live outside the object, so each entry is added at its node size.
    return static_cast<int32_t>(sizeof(*this) + m_mapColors.size() * kMapNodeSize<EAreaColor, Library::CColor>);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CAreaColors, Library::CResource)
REGISTER_MEMBER_ALIAS(m_mapColors, "area_colors", Root::MfSer)
END_REGISTER_CLASS()
