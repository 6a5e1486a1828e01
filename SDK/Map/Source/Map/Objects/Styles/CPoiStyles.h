#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Map
{
// What a POI group and a POI type style alike: the icon glyph (a "U+" escape of the icon font) and the colour of its
// background, the priority in the label placement, the zoom level above which the type shows, whether POIs without
// a name are drawn and whether the type shows at all.
class CPoiBase
{
public:
    virtual ~CPoiBase() = default;

    Root::CString mIcon;
    PAL::Graphics::COLORREF mColor = 0;
    int32_t mPriority = 0;
    float mZoomLevelMax = 0.0f;
    bool mShowWithoutText = false;
    bool mEnabled = true;
};

// The style of a POI group, the skin object "map/pois/groups/" + the group's name ("Food_and_Drink"); every key but
// "enabled" is required:
//
//   <object name="Food_and_Drink" type="Map::CPoiGroup">
//     <icon value="U+F0F5"/><color value="0xe07b39ff"/><priority value="30"/><zoom_level_max value="15"/>
//     <show_without_text value="false"/>
//   </object>
class CPoiGroup : public Library::CResource, public CPoiBase
{
    DECLARE_CLASS(Map::CPoiGroup)

public:
    int32_t GetSize(EMemTarget target) const override;
};

// The style of a POI type, the skin object "map/pois/categories/" + the type's name ("Museum"); every key is optional,
// and a value left at zero is taken from the type's group (MergedPoiStyle).
class CPoiCategory : public Library::CResource, public CPoiBase
{
    DECLARE_CLASS(Map::CPoiCategory)

public:
    int32_t GetSize(EMemTarget target) const override;
};
}  // namespace Map
