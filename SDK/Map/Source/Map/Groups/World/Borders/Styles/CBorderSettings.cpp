/*
 * Measures the border style resources and registers them with the type system, which ties each
 * field to its key in the skin. The border objects later read the records filled through those
 * keys. Sizes are shallow: a record counts its own handles but not the functions or the texture
 * they lead to. An alias is part of the skin format, so renaming one cuts existing entries off
 * from their field.
 */
#include "Map/Source/Map/Groups/World/Borders/Styles/CBorderSettings.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
int32_t CBorderSettings::GetSize(EMemTarget target) const
{
    // Only MtMem is answered; for another target the record reports 0 bytes.
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

int32_t CBorderTypesSettings::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    int32_t size = static_cast<int32_t>(sizeof(*this));
    for (const auto& [type, record] : m_mapSettings)
        size += static_cast<int32_t>(sizeof(type) + sizeof(record)) + record.GetSize(target);
    return size;
}
}  // namespace Map

BEGIN_REGISTER_ENUM(Map::EBorderType)
ENUM_CONST(Country)
ENUM_CONST(State)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Map::CBorderSettings, Library::CResource)
REGISTER_MEMBER_ALIAS(mWidthByZoomLevel, "width_by_zoom_level", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mWidthScale, "scale_width", Root::MfSer)
REGISTER_MEMBER_ALIAS(mBorderWidthByZoomLevel, "border_width_by_zoom_level", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mBorderWidthScale, "border_width_scale", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mColorsByZoomLevel, "colors_by_zoom_level", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mMaxGroundDistance, "max_ground_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(mMaxDistanceByGroundDistance, "max_distance_by_ground_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(mMask, "mask", Root::MfSer)
REGISTER_MEMBER_ALIAS(mMaskScale, "mask_scale", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Map::CBorderTypesSettings, Library::CResource)
REGISTER_MEMBER_ALIAS(m_mapSettings, "type_settings", Root::MfSer)
END_REGISTER_CLASS()
