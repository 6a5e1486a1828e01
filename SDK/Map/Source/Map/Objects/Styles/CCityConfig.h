#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "MapReader/Source/MapReader/MapObjects/CityCenterType.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Map
{
// The style of one class of city centres, the skin object "map/city/" + CityStyleName(type): its names show while
// the view's ground distance in thousands is below "max_ground_distance", with the priority and text style given,
// and the glyph "icon" (a "U+" escape of the icon font) is drawn at the place:
//
//   <object name="aboveFiftyThousand" type="Map::CCityConfig">
//     <max_ground_distance value="60"/><priority value="40"/><text_style value="map/textstyles/city"/>
//     <multi_position value="true"/><icon value="U+F111"/>          (optional, as is "capitals")
//   </object>
class CCityConfig : public Library::CResource
{
    DECLARE_CLASS(Map::CCityConfig)

public:
    int32_t GetSize(EMemTarget target) const override;
    // Whether names of this class show at the ground distance, in thousands of scene units.
    bool ShowsAt(float groundDistanceInThousands) const { return mGroundVis > groundDistanceInThousands; }

    float mGroundVis = 0.0f;
    int32_t mPriority = 0;
    Library::ResPtr<Library::CTextStyle> mResTextStyle;
    bool mCapitals = false;
    bool mMultiPosition = false;  // four places around the icon are tried for the name, else the first only
    Root::CString mIcon;
};

// The name of the style of a city-centre type ("aboveMilion-capitals" for the capitals above a million and all
// capitals); null for the unknown type and for values that name no type.
const char* CityStyleName(MapReader::ECityCentersType type);
}  // namespace Map
