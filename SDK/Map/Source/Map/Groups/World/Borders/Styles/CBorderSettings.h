#pragma once

#include "Map/Source/Map/Objects/Functions/CFunctionObject.h"
#include "Map/Source/Map/Objects/Functions/CLinearSeqmentsFunction.h"

#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <cstdint>
#include <map>

namespace Map
{
// The kinds of border the map data keeps apart, as a border line's type byte gives them.
enum class EBorderType : uint8_t
{
    Country = 0,
    State = 1,
};

// The look of one border type, a record of "map/borders/settings": its line and outline widths and colours by zoom
// level, the mask texture laid along it, and the camera height above the ground (km) up to which it is drawn.
// Handles that name nothing stay empty, and the border objects take the fallbacks noted beside them.
//
//   <value>
//     <scale_width value="1"/><max_ground_distance value="20000"/><mask_scale value="5"/>
//     <max_distance_by_ground_distance value="map/borders/functions/function.max_distance"/>
//     <mask value="map/borders/textures/mask"/>
//   </value>
class CBorderSettings : public Library::CResource
{
    DECLARE_CLASS(Map::CBorderSettings)

public:
    int32_t GetSize(EMemTarget target) const override;

    // Points by zoom level; empty: 5 for the line, 2 for its outline, a white line with a black outline.
    Library::ResPtr<CLinearSeqmentsFunction> mWidthByZoomLevel;
    float mWidthScale = 1.0f;
    Library::ResPtr<CLinearSeqmentsFunction> mBorderWidthByZoomLevel;
    float mBorderWidthScale = 1.0f;
    Library::ResPtr<CLinearSeqmentsTwoColorsFunction> mColorsByZoomLevel;
    float mMaxGroundDistance = 0.0f;
    // Of the camera height in km: how far from the camera the lines fade out.
    Library::ResPtr<CLinearFunction> mMaxDistanceByGroundDistance;
    Library::ResPtr<Library::CTexture> mMask;
    float mMaskScale = 5.0f;
};

using CBorderSettingsMap = std::map<EBorderType, CBorderSettings>;

// The skin entry "map/borders/settings": the look of each border type; a type without a record is not drawn, and
// the border layer draws nothing above the largest height of its records. Every key of the entry is required.
//
//   <object name="settings" type="Map::CBorderTypesSettings">
//     <type_settings size="1">
//       <data><key value="Map::EBorderType::Country"/><value>...</value></data>
//     </type_settings>
//   </object>
class CBorderTypesSettings : public Library::CResource
{
    DECLARE_CLASS(Map::CBorderTypesSettings)

public:
    int32_t GetSize(EMemTarget target) const override;

    CBorderSettingsMap m_mapSettings;
};
}  // namespace Map

DECLARE_ENUM(Map::EBorderType)
