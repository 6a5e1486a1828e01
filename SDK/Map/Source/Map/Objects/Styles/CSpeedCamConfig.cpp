/*
 * Looks up the icon of a radar type in a map filled from the skin, and registers both the map and
 * its entry type.
 */
#include "Map/Source/Map/Objects/Styles/CSpeedCamConfig.h"

#include "Map/Source/Map/Objects/Styles/StyleMapSize.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
// The map's entries live outside the object, so sizeof alone would miss them.
int32_t CSpeedCamConfig::GetSize(EMemTarget target) const
{
    return target == MtMem ? StyleMapSize(*this, speedCamIcons) : 0;
}

void CSpeedCamConfig::GetSpeedCamIcon(ERadarType type, CSpeedCamIcon& icon) const
{
    // A lookup with find adds no entry for a missing type, so callers set the record's fallback
    // beforehand.
    if (const auto found = speedCamIcons.find(type); found != speedCamIcons.end())
        icon = found->second;
}
}  // namespace Map

BEGIN_REGISTER_POD(Map::CSpeedCamIcon)
REGISTER_MEMBER_ALIAS(mIcon, "icon", Root::MfSer | Root::MfUnicodeHex)
REGISTER_MEMBER_ALIAS(mColor, "color", Root::MfSer | Root::MfHex | Root::MfColor)
END_REGISTER_POD()

BEGIN_REGISTER_CLASS(Map::CSpeedCamConfig, Library::CResource)
REGISTER_MEMBER_ALIAS(speedCamIcons, "speedcam_icons", Root::MfSer)
END_REGISTER_CLASS()
