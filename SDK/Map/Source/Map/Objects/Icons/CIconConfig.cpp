/*
 * Ties the members of an icon style to the names a skin uses for them and reports the object's
 * memory size.
 */
#include "Map/Source/Map/Objects/Icons/CIconConfig.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
int32_t CIconConfig::GetSize(EMemTarget target) const
{
    // Counts the object alone, not text that its strings may keep outside it.
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}
}  // namespace Map

// The quoted names are what style files contain, so changing one breaks the styles that use it.
BEGIN_REGISTER_CLASS(Map::CIconConfig, Library::CResource)
REGISTER_MEMBER_ALIAS(background, "background", Root::MfSer | Root::MfUnicodeHex)
REGISTER_MEMBER_ALIAS(border, "border", Root::MfSer | Root::MfUnicodeHex)
REGISTER_MEMBER_ALIAS(center, "center", Root::MfSer)
REGISTER_MEMBER_ALIAS(iconOffset, "icon_offset", Root::MfSer)
REGISTER_MEMBER_ALIAS(backgroundOffset, "background_offset", Root::MfSer)
REGISTER_MEMBER_ALIAS(iconPadding, "icon_padding", Root::MfSer)
REGISTER_MEMBER_ALIAS(iconColor, "color_icon", Root::MfSer | Root::MfHex | Root::MfColor)
REGISTER_MEMBER_ALIAS(borderMaskColor, "color_border_mask",
                      Root::MfSer | Root::MfHex | Root::MfColor | Root::MfOptional)
REGISTER_MEMBER_ALIAS(borderColor, "color_border", Root::MfSer | Root::MfHex | Root::MfColor)
END_REGISTER_CLASS()
