/*
 * Makes the traffic style loadable from a skin and measurable in memory. The registrations tie
 * skin keys to members: the config's one key fills its map, whose entries are read through the
 * icon's registration and keyed by the registered names of the event kinds. In an icon only
 * "icon_high" may be missing.
 */
#include "Map/Source/Map/Objects/Styles/CTrafficConfig.h"

#include "Map/Source/Map/Objects/Styles/StyleMapSize.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
int32_t CTrafficConfig::GetSize(EMemTarget target) const
{
    // The colour resources are not counted. With 8-byte pointers, three icons add 3 × (32 + the
    // size of one key and icon pair) to the style's own size; any target other than MtMem gets 0.
    return target == MtMem ? StyleMapSize(*this, trafficIcons) : 0;
}
}  // namespace Map

// The list holds every enumerator of the header in the same order. A kind added there needs its
// entry here too, as skins refer to kinds by name.
BEGIN_REGISTER_ENUM(Map::ETMCTraffic)
ENUM_CONST(eTMCTrafficProblem)
ENUM_CONST(eTMCQueuingProblem)
ENUM_CONST(eTMCSlowTraffic)
ENUM_CONST(eTMCHeavyTraffic)
ENUM_CONST(eTMCStationaryTraffic)
ENUM_CONST(eTMCCongestion)
ENUM_CONST(eTMCCongestion10)
ENUM_CONST(eTMCCongestion20)
ENUM_CONST(eTMCCongestion30)
ENUM_CONST(eTMCCongestion40)
ENUM_CONST(eTMCCongestion50)
ENUM_CONST(eTMCCongestion60)
ENUM_CONST(eTMCCongestion70)
ENUM_CONST(eTMCNormalTraffic)
ENUM_CONST(eTMCNoProblems)
ENUM_CONST(eTMCAccidentCleared)
ENUM_CONST(eTMCAccidentIncident)
ENUM_CONST(eTMCClosure)
ENUM_CONST(eTMCBridgeTunelBlocked)
ENUM_CONST(eTMCServiceClosed)
ENUM_CONST(eTMCServiceReopened)
ENUM_CONST(eTMCLaneClosure)
ENUM_CONST(eTMCRoadWorks)
ENUM_CONST(eTMCObstacle)
ENUM_CONST(eTMCRoadConditions)
ENUM_CONST(eTMCWeather)
ENUM_CONST(eTMCWind)
ENUM_CONST(eTMCVisibility)
ENUM_CONST(eTMCTemperature)
ENUM_CONST(eTMCActivity)
ENUM_CONST(eTMCDelay)
ENUM_CONST(eTMCDangerousVehicle)
ENUM_CONST(eTMCExceptionalLoadsVehicles)
ENUM_CONST(eTMCTrafficEquipment)
ENUM_CONST(eTMCSizeAndWeightLimits)
ENUM_CONST(eTMCParkingRestrictions)
ENUM_CONST(eTMCReferenceToAudioBroadcast)
ENUM_CONST(eTMCAdditionalInfo)
ENUM_CONST(eTMCTrafficFlowClosed)
ENUM_CONST(eTMCTrafficFlowBlocked)
ENUM_CONST(eTMCTrafficFlowSlow)
ENUM_CONST(eTMCTrafficFlowMedium1)
ENUM_CONST(eTMCTrafficFlowMedium2)
ENUM_CONST(eTMCTrafficFlowFree)
END_REGISTER_ENUM()

BEGIN_REGISTER_POD(Map::CTrafficIcon)
REGISTER_MEMBER_ALIAS(mIcon, "icon", Root::MfSer | Root::MfUnicodeHex)
REGISTER_MEMBER_ALIAS(mIconHigh, "icon_high", Root::MfSer | Root::MfUnicodeHex | Root::MfOptional)
REGISTER_MEMBER_ALIAS(mResColor, "color", Root::MfSer)
REGISTER_MEMBER_ALIAS(mAlwaysVisible, "always_visible", Root::MfSer)
END_REGISTER_POD()

BEGIN_REGISTER_CLASS(Map::CTrafficConfig, Library::CResource)
REGISTER_MEMBER_ALIAS(trafficIcons, "traffic_icons", Root::MfSer)
END_REGISTER_CLASS()
