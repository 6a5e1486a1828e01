/*
 * Ties the house-number style to its skin keys; its reported memory covers the object with its
 * text style handle, not the style behind it.
 */
#include "Map/Source/Map/Objects/Styles/CAddressPointConfig.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
int32_t CAddressPointConfig::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CAddressPointConfig, Library::CResource)
REGISTER_MEMBER_ALIAS(mResTextStyle, "text_style", Root::MfSer)
REGISTER_MEMBER_ALIAS(mTextPadding, "text_padding", Root::MfSer)
END_REGISTER_CLASS()
