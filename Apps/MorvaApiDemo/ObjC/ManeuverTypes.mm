#import "MorvaApiDemo/ObjC/ManeuverTypes.h"

#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Routing/MVManeuverExit.h"
#import "ObjC/Routing/MVManeuverRoundabout.h"

#include <cstdint>

namespace MorvaApiDemo
{
Morva::Router::EManeuverType SdkManeuverType(MVManeuver* maneuver)
{
    using Morva::Router::EManeuverType;
    if (MVManeuverRoundabout* const roundabout = [MVManeuverRoundabout cast:maneuver])
        return static_cast<EManeuverType>(static_cast<uint32_t>(EManeuverType::RoundaboutSE) +
                                          static_cast<uint32_t>([roundabout roundaboutType]));
    if (MVManeuverExit* const exit = [MVManeuverExit cast:maneuver])
        return [exit exitType] == MVExitTypeLeft ? EManeuverType::ExitLeft : EManeuverType::ExitRight;
    switch ([maneuver type])
    {
    case MVManeuverTypeFerry:
        return EManeuverType::Ferry;
    case MVManeuverTypeStateBoundary:
        return EManeuverType::StateBoundary;
    case MVManeuverTypeFollow:
        return EManeuverType::Follow;
    case MVManeuverTypeMotorway:
        return EManeuverType::Motorway;
    case MVManeuverTypeTunnel:
        return EManeuverType::Tunnel;
    default:
        return static_cast<EManeuverType>([maneuver type]);  // the first sixteen, number for number
    }
}
}  // namespace MorvaApiDemo
