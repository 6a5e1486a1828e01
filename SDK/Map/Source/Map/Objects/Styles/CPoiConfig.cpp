/*
 * Ties the POI layer's zoom level and text sizes to their skin keys, each of them required, and
 * reports the object's own size as its memory.
 */
#include "Map/Source/Map/Objects/Styles/CPoiConfig.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
int32_t CPoiConfig::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CPoiConfig, Library::CResource)
REGISTER_MEMBER_ALIAS(globalZoomLevel, "global_zoom_level", Root::MfSer)
REGISTER_MEMBER_ALIAS(maxTextSize, "max_text_size", Root::MfSer)
REGISTER_MEMBER_ALIAS(textPadding, "text_padding", Root::MfSer)
END_REGISTER_CLASS()
