/*
 * Registers the same six style keys twice, once for POI groups and once for POI types. The members
 * come from CPoiBase, which has no registration of its own, so a new key has to be added to both
 * lists. The lists differ in their flags: a group must state all but "enabled", while a type may
 * leave out each key.
 */
#include "Map/Source/Map/Objects/Styles/CPoiStyles.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
// Counts the object with its CPoiBase part, but not text that the icon string may keep elsewhere.
int32_t CPoiGroup::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

int32_t CPoiCategory::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}
}  // namespace Map

// The keys of the second base, at their offsets within each class.
BEGIN_REGISTER_CLASS(Map::CPoiGroup, Library::CResource)
REGISTER_MEMBER_ALIAS(mIcon, "icon", Root::MfSer | Root::MfUnicodeHex)
REGISTER_MEMBER_ALIAS(mColor, "color", Root::MfSer | Root::MfHex | Root::MfColor)
REGISTER_MEMBER_ALIAS(mPriority, "priority", Root::MfSer)
REGISTER_MEMBER_ALIAS(mZoomLevelMax, "zoom_level_max", Root::MfSer)
REGISTER_MEMBER_ALIAS(mShowWithoutText, "show_without_text", Root::MfSer)
REGISTER_MEMBER_ALIAS(mEnabled, "enabled", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Map::CPoiCategory, Library::CResource)
REGISTER_MEMBER_ALIAS(mIcon, "icon", Root::MfSer | Root::MfUnicodeHex | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mColor, "color", Root::MfSer | Root::MfHex | Root::MfColor | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mPriority, "priority", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mZoomLevelMax, "zoom_level_max", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mShowWithoutText, "show_without_text", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mEnabled, "enabled", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
