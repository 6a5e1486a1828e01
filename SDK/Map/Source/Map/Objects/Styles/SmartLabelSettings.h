#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point2.h"

#include <cstdint>

namespace Map
{
// The street labels' look, the skin object "map/smartLabels/streetLabelSettings": the text style of the street
// names and the point of the bubble, in fractions of its width and height, that sits on the label's anchor.
//
//   <object name="streetLabelSettings" type="Map::SmartLabelSettings">
//     <text_style value="map/smartLabels/textstyle.street"/><image_anchor><x value="0"/><y value="1"/></image_anchor>
//   </object>
class SmartLabelSettings : public Library::CResource
{
    DECLARE_CLASS(Map::SmartLabelSettings)

public:
    int32_t GetSize(EMemTarget target) const override;

    Library::ResPtr<Library::CTextStyle> textStyle;
    Library::Point2 imageAnchor{0.0f, 0.0f};
};
}  // namespace Map
