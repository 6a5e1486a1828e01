#pragma once

#include "Map/Source/Map/Objects/Functions/CFunctionObject.h"
#include "Map/Source/Map/Objects/Functions/CLinearSeqmentsFunction.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <cstdint>

// The look of one road type, a record of "map/roads/settings": up to which camera height (km above the ground) its
// roads, signs and street names show, how far from the camera its tiles draw, its ribbon and border widths and
// colours by zoom level, the textures laid along ordinary, one-way and closed roads, and its street-name style.
// Handles that name nothing stay empty, and the readers take the fallbacks noted beside them.
//
//   <value>
//     <max_ground_distance value="40"/><max_sign_ground_distance value="20"/><scale value="1"/>
//     <max_street_ground_distance value="3"/><max_street_radius value="1"/>
//     <max_distance_by_ground_distance value="map/roads/function.distance_motorway"/>
//     <width_by_zoom_level value="map/roads/function.width_motorway"/>
//   </value>
class CRoadSettings : public Library::CResource
{
    DECLARE_CLASS(CRoadSettings)

public:
    int32_t GetSize(EMemTarget target) const override;

    float m_fScale = 1.0f;
    float m_fBorderScale = 1.0f;
    float m_fMaxGroundDistance = 0.0f;
    float m_fMaxSignGroundDistance = 0.0f;
    float m_fMaxStreetGroundDistance = 0.0f;
    // A factor on the layer's visible radius within which street names of the type are placed.
    float m_fMaxStreetRadius = 0.0f;
    // Kept with the record; no drawing rule reads it.
    bool m_bBlendToBorder = true;
    float m_fMaskScale = 5.0f;
    float m_fMaskOnewayScale = 5.0f;
    float m_fMaskClosedScale = 5.0f;
    // Empty: "map/roads/textures/mask_none", "mask_oneway", "mask_closed".
    Library::ResPtr<Library::CTexture> m_resMask;
    Library::ResPtr<Library::CTexture> m_resMaskOneway;
    Library::ResPtr<Library::CTexture> m_resMaskClosed;
    // Empty: the layer's "map/textstyles/textstyle.street".
    Library::ResPtr<Library::CTextStyle> m_resTextStyle;
    // Of the camera height in km; 1000 times its value bounds the camera distance at which the type draws.
    Library::ResPtr<CLinearFunction> m_resMaxDistanceByGroundDistance;
    // Points by zoom level; empty: 5 for the ribbon, 2 for the border, white fill and black border.
    Library::ResPtr<CLinearSeqmentsFunction> mWidthByZoomLevel;
    Library::ResPtr<CLinearSeqmentsFunction> mBorderWidthByZoomLevel;
    Library::ResPtr<CLinearSeqmentsTwoColorsFunction> mColorsByZoomLevel;
};
