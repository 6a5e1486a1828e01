#pragma once

#include "Map/Source/Map/Objects/Styles/RadarType.h"

#include "Renderer/Source/Resources/CResource.h"

#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Root/Source/Base/RTTIDeclareValue.h"
#include "Root/Source/String/CString.h"

#include <map>

namespace Map
{
// The icon of one radar type: glyphs of the speed-camera layer's icon font (empty: no icon) and their colour.
struct CSpeedCamIcon
{
    Root::CString mIcon;
    PAL::Graphics::COLORREF mColor = 0;
};

// The speed-camera style, the skin object "map/speedcams/config": an icon per radar type; a type without an entry
// has no icon.
//
//   <object name="config" type="Map::CSpeedCamConfig">
//     <speedcam_icons size="1">
//       <data><key value="Map::ERadarType::Police"/><value><icon value="U+F0E3"/><color
//       value="0x1f4fa8ff"/></value></data>
//     </speedcam_icons>
//   </object>
//
// A stated size that differs from the entries, a key that names no radar type or an entry without its icon or colour
// fail the whole style; of two entries of one type the first stays.
class CSpeedCamConfig : public Library::CResource
{
    DECLARE_CLASS(Map::CSpeedCamConfig)

public:
    int32_t GetSize(EMemTarget target) const override;
    // Copies the type's icon into the record; without an entry for exactly that type the record stays as it was.
    void GetSpeedCamIcon(ERadarType type, CSpeedCamIcon& icon) const;

    std::map<ERadarType, CSpeedCamIcon> speedCamIcons;
};
}  // namespace Map

DECLARE_POD(Map::CSpeedCamIcon)
