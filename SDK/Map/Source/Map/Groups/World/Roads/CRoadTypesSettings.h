#pragma once

#include "Map/Source/Map/Groups/World/Roads/CRoadSettings.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"

#include "Renderer/Source/Resources/CResource.h"

#include "Library/Source/Screen/CScaledSize.h"

#include <cstdint>
#include <map>

// The skin entry "map/roads/settings": the look of each road type (a type without a record is neither read nor
// drawn) and three settings of the roads layer as a whole. Every key is required.
//
//   <object name="settings" type="CRoadTypesSettings">
//     <type_settings size="1">
//       <data><key value="Map::CRoadType::RtMotorway"/><value>...</value></data>
//     </type_settings>
//     <simple_roads_zoom_level value="10"/><sign_padding><x value="4"/><y value="2"/></sign_padding>
//     <major_roads_collection_delimiter value="Map::CRoadType::RtMajor"/>
//   </object>
class CRoadTypesSettings : public Library::CResource
{
    DECLARE_CLASS(CRoadTypesSettings)

public:
    int32_t GetSize(EMemTarget target) const override;

    std::map<Map::CRoadType::EType, CRoadSettings> m_mapSettings;
    // Roads are drawn in one pass up to this zoom level, inclusive.
    float m_simpleRoadsZoomLevel = 10.0f;
    // Around every road-sign label, in pixels once read.
    Library::CScaledSize m_signPadding;
    // The last type whose street names count as major roads.
    Map::CRoadType::EType m_majorRoadsDelimiter = Map::CRoadType::RtMotorway;
};
