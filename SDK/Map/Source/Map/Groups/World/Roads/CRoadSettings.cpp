/*
 * Ties the fields of a road type's style record to the names they carry in the skin data and
 * reports how much memory a record takes. Fields registered without MfOptional must be present in
 * the data, while the optional ones may be left out.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadSettings.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"

int32_t CRoadSettings::GetSize(EMemTarget target) const
{
    // The count stops at the record itself: textures, text style and functions reached through its
    // handles are not added. A target other than MtMem gives 0.
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

// The quoted names are the data format. A member can be renamed freely, but changing its quoted
// name cuts it off from existing skin records.
BEGIN_REGISTER_CLASS(CRoadSettings, Library::CResource)
REGISTER_MEMBER_ALIAS(m_fMaxGroundDistance, "max_ground_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_fMaxSignGroundDistance, "max_sign_ground_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_fScale, "scale", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_fBorderScale, "border_scale", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_fMaxStreetGroundDistance, "max_street_ground_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_fMaxStreetRadius, "max_street_radius", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_bBlendToBorder, "blend_to_border", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_fMaskScale, "mask_scale", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_fMaskOnewayScale, "mask_oneway_scale", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_fMaskClosedScale, "mask_closed_scale", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_resMask, "mask", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_resMaskOneway, "mask_oneway", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_resMaskClosed, "mask_closed", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_resTextStyle, "text_style", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_resMaxDistanceByGroundDistance, "max_distance_by_ground_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(mWidthByZoomLevel, "width_by_zoom_level", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mBorderWidthByZoomLevel, "border_width_by_zoom_level", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mColorsByZoomLevel, "colors_by_zoom_level", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
