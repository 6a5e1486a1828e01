/*
 * Turns an analyzer kind into a new object of the matching class, so that callers need only the
 * base class and the enum. It keeps no state: two calls with the same kind give two independent
 * analyzers.
 */
#include "Navigation/Source/Analyzers/CreateAnalyzer.h"

#include "Navigation/Source/Analyzers/CurrentStreet/CCurrentStreetAnalyzer.h"
#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnAnalyzer.h"
#include "Navigation/Source/Analyzers/HighwayExit/CHighwayExitAnalyzer.h"
#include "Navigation/Source/Analyzers/OnRouteInfo/COnRouteInfoAnalyzer.h"
#include "Navigation/Source/Analyzers/PoiOnRoute/CPoiOnRouteAnalyzer.h"
#include "Navigation/Source/Analyzers/Pois/CPoisAnalyzer.h"
#include "Navigation/Source/Analyzers/Radar/CRadarAnalyzer.h"
#include "Navigation/Source/Analyzers/Railway/CRailwayAnalyzer.h"
#include "Navigation/Source/Analyzers/Scout/CScoutAnalyzer.h"
#include "Navigation/Source/Analyzers/SpeedLimit/CSpeedLimitAnalyzer.h"
#include "Navigation/Source/Analyzers/Traffic/CTrafficAnalyzer.h"
#include "Navigation/Source/Analyzers/VehicleType/CVehicleTypeAnalyzer.h"
#include "Navigation/Source/Analyzers/WaypointPass/CWaypointPassAnalyzer.h"

namespace Navigation
{
// The concrete headers are included here alone, because make_shared and the conversion to the base
// pointer need the complete classes. Shared ownership is part of the contract: analyzers such as
// the current street and danger turn ones take a shared pointer to themselves to stay alive during
// asynchronous work. The manager is passed as a plain address, which gives the analyzer no share
// in its lifetime.
std::shared_ptr<CBaseAnalyzer> CreateAnalyzer(CWarnAnalyzerManager& manager, ISDKNavigation::ENaviAnalyzer type)
{
    using Kind = ISDKNavigation::ENaviAnalyzer;
    switch (type)
    {
    case Kind::SpeedLimit:
        return std::make_shared<CSpeedLimitAnalyzer>(&manager);
    case Kind::CurrentStreet:
        return std::make_shared<CCurrentStreetAnalyzer>(&manager);
    case Kind::WaypointPass:
        return std::make_shared<CWaypointPassAnalyzer>(&manager);
    case Kind::Traffic:
        return std::make_shared<CTrafficAnalyzer>(&manager);
    case Kind::VehicleType:
        return std::make_shared<CVehicleTypeAnalyzer>(&manager);
    case Kind::OnRouteInfo:
        return std::make_shared<COnRouteInfoAnalyzer>(&manager);
    case Kind::Railway:
        return std::make_shared<CRailwayAnalyzer>(&manager);
    case Kind::DangerTurn:
        return std::make_shared<CDangerTurnAnalyzer>(&manager);
    case Kind::Radar:
        return std::make_shared<CRadarAnalyzer>(&manager);
    case Kind::Scout:
        return std::make_shared<CScoutAnalyzer>(&manager);
    case Kind::PoiOnRoute:
        return std::make_shared<CPoiOnRouteAnalyzer>(&manager);
    case Kind::Pois:
        return std::make_shared<CPoisAnalyzer>(&manager);
    case Kind::HighwayExit:
        return std::make_shared<CHighwayExitAnalyzer>(&manager);
    default:
        // Null is an ordinary answer here, not a failure, so a caller that goes through all the
        // kinds has to test the pointer before using it. A kind added to the enum also ends here
        // until it gets a case above.
        return nullptr;
    }
}
}  // namespace Navigation
