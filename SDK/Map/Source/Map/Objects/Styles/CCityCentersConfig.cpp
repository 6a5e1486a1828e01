/*
 * Ties the three sizes shared by all city centres to their skin keys, none of them optional, and
 * reports the object's own size as its memory.
 */
#include "Map/Source/Map/Objects/Styles/CCityCentersConfig.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
int32_t CCityCentersConfig::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCityCentersConfig, Library::CResource)
REGISTER_MEMBER_ALIAS(mMaxTextSize, "max_text_size", Root::MfSer)
REGISTER_MEMBER_ALIAS(mMaxAreaTextSize, "max_area_text_size", Root::MfSer)
REGISTER_MEMBER_ALIAS(mTextPadding, "text_padding", Root::MfSer)
END_REGISTER_CLASS()
