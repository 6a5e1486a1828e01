/*
 * Ties the arrow style's members to the key names a skin uses and reports the memory the object
 * itself takes.
 */
#include "Map/Source/Map/Objects/Styles/ArrowStyle.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
int32_t ArrowStyle::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}
}  // namespace Map

// The quoted names are what skins write, so changing one breaks the skins that use it. The three
// colours carry the hexadecimal colour flags; the seven lengths are plain numbers.
BEGIN_REGISTER_CLASS(Map::ArrowStyle, Library::CResource)
REGISTER_MEMBER_ALIAS(mClrFace, "color_face", Root::MfSer | Root::MfHex | Root::MfColor)
REGISTER_MEMBER_ALIAS(mClrSide, "color_side", Root::MfSer | Root::MfHex | Root::MfColor)
REGISTER_MEMBER_ALIAS(mClrBorder, "color_border", Root::MfSer | Root::MfHex | Root::MfColor)
REGISTER_MEMBER_ALIAS(mWidth, "width", Root::MfSer)
REGISTER_MEMBER_ALIAS(mLeft, "left", Root::MfSer)
REGISTER_MEMBER_ALIAS(mRight, "right", Root::MfSer)
REGISTER_MEMBER_ALIAS(mForward, "forward", Root::MfSer)
REGISTER_MEMBER_ALIAS(mElevate, "elevate", Root::MfSer)
REGISTER_MEMBER_ALIAS(mHeight, "height", Root::MfSer)
REGISTER_MEMBER_ALIAS(mBorder, "border", Root::MfSer)
END_REGISTER_CLASS()
