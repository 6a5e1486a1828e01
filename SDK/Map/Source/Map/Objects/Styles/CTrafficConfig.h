#pragma once

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <map>

namespace Map
{
// The kinds of traffic events, numbered as traffic data numbers them; skins write them by full name
// ("Map::ETMCTraffic::eTMCRoadWorks").
enum class ETMCTraffic : int32_t
{
    eTMCTrafficProblem = 0,
    eTMCQueuingProblem,
    eTMCSlowTraffic,
    eTMCHeavyTraffic,
    eTMCStationaryTraffic,
    eTMCCongestion,
    eTMCCongestion10,
    eTMCCongestion20,
    eTMCCongestion30,
    eTMCCongestion40,
    eTMCCongestion50,
    eTMCCongestion60,
    eTMCCongestion70,
    eTMCNormalTraffic,
    eTMCNoProblems,
    eTMCAccidentCleared,
    eTMCAccidentIncident,
    eTMCClosure,
    eTMCBridgeTunelBlocked,
    eTMCServiceClosed,
    eTMCServiceReopened,
    eTMCLaneClosure,
    eTMCRoadWorks,
    eTMCObstacle,
    eTMCRoadConditions,
    eTMCWeather,
    eTMCWind,
    eTMCVisibility,
    eTMCTemperature,
    eTMCActivity,
    eTMCDelay,
    eTMCDangerousVehicle,
    eTMCExceptionalLoadsVehicles,
    eTMCTrafficEquipment,
    eTMCSizeAndWeightLimits,
    eTMCParkingRestrictions,
    eTMCReferenceToAudioBroadcast,
    eTMCAdditionalInfo,
    eTMCTrafficFlowClosed,
    eTMCTrafficFlowBlocked,
    eTMCTrafficFlowSlow,
    eTMCTrafficFlowMedium1,
    eTMCTrafficFlowMedium2,
    eTMCTrafficFlowFree,
};

// The kind of an event's first info type: the event table numbers info types from 1 (38 is "none of the known
// kinds", eTMCAdditionalInfo), the kinds count from 0.
constexpr ETMCTraffic TmcKindOfInfoType(int infoType)
{
    return static_cast<ETMCTraffic>(infoType - 1);
}

// The icon of one kind of traffic event: its glyphs near ("icon") and beyond the layer's low-icon distance
// ("icon_high", optional), a colour style of the skin, and whether a label of the kind always carries its icon.
struct CTrafficIcon
{
    Root::CString mIcon;
    Root::CString mIconHigh;
    Library::ResPtr<Library::CColor> mResColor;
    bool mAlwaysVisible = false;
};

// The traffic style, the skin object "map/traffic/config": an icon per kind of event; a kind without an entry has
// none. Read as the speed-camera style is:
//
//   <object name="config" type="Map::CTrafficConfig">
//     <traffic_icons size="1">
//       <data><key value="Map::ETMCTraffic::eTMCRoadWorks"/>
//         <value><icon value="U+F0AD"/><color value="map/traffic/colors/roadworks"/><always_visible
//         value="true"/></value>
//       </data>
//     </traffic_icons>
//   </object>
//
// A colour key that no skin holds leaves an empty handle; "always_visible" is true only for "true" (any case).
class CTrafficConfig : public Library::CResource
{
    DECLARE_CLASS(Map::CTrafficConfig)

public:
    int32_t GetSize(EMemTarget target) const override;

    std::map<ETMCTraffic, CTrafficIcon> trafficIcons;
};
}  // namespace Map

DECLARE_ENUM(Map::ETMCTraffic)
DECLARE_POD(Map::CTrafficIcon)
