/*
 * Registers the street label style under its skin keys, of which only the anchor may be left out,
 * and reports the object's fixed size as its memory.
 */
#include "Map/Source/Map/Objects/Styles/SmartLabelSettings.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
int32_t SmartLabelSettings::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::SmartLabelSettings, Library::CResource)
REGISTER_MEMBER_ALIAS(textStyle, "text_style", Root::MfSer)
REGISTER_MEMBER_ALIAS(imageAnchor, "image_anchor", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
