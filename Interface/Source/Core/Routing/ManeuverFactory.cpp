#include "Core/Routing/ManeuverFactory.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Routing/WholeUnits.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

namespace Morva::Router
{
namespace
{
using Icon = Routing::CJunctionBaseData::EDirectionIcon;
}  // namespace

bool ManeuverFactory::CreateManeuver(Maneuver& maneuver, const Routing::CJunctionEntry* junction)
{
    if (!junction)
    {
        maneuver.valid = false;
        return false;
    }
    maneuver.position = TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(junction->position);
    // The engine keeps no rectangle but a roundabout's: other junctions give a box of unset corners.
    maneuver.boundingBox = TypeLinkerTempl<Library::LONGRECT, Position::GeoBoundingBox>()(junction->roundaboutBoundary);
    maneuver.type = ConvertStatusToIcon(junction->GetJunctionStatus());
    maneuver.distanceFromStart = TruncatedToInt32(junction->fromStartDistance);
    maneuver.exitNumber = junction->exitNumber.GetBuffer();
    maneuver.roadName = junction->fromRoad.GetBuffer();
    maneuver.nextRoadName = junction->nextRoad.GetBuffer();
    maneuver.roadNumber = junction->fromRoadNumber.GetBuffer();
    maneuver.nextRoadNumber = junction->nextRoadNumber.GetBuffer();
    maneuver.roundaboutExitIndex = junction->roundaboutExitIndex;
    maneuver.waypointPart = static_cast<uint32_t>(junction->partIndex);
    maneuver.valid = true;
    return true;
}

EManeuverType ManeuverFactory::ConvertStatusToIcon(Icon icon)
{
    constexpr int32_t kRoundaboutLast = Icon::RoundaboutFirst + 15;
    if (icon >= Icon::RoundaboutFirst && icon <= kRoundaboutLast)
        return static_cast<EManeuverType>(static_cast<uint32_t>(EManeuverType::RoundaboutSE) + icon -
                                          Icon::RoundaboutFirst);
    switch (icon)
    {
    case Icon::KeepRight:
        return EManeuverType::KeepRight;
    case Icon::KeepLeft:
        return EManeuverType::KeepLeft;
    case Icon::EasyRight:
        return EManeuverType::EasyRight;
    case Icon::EasyLeft:
        return EManeuverType::EasyLeft;
    case Icon::Right:
        return EManeuverType::Right;
    case Icon::Left:
        return EManeuverType::Left;
    case Icon::SharpRight:
        return EManeuverType::SharpRight;
    case Icon::SharpLeft:
        return EManeuverType::SharpLeft;
    case Icon::ViaPoint:
        return EManeuverType::Via;
    case Icon::Straight:
        return EManeuverType::Straight;
    case Icon::UTurnRight:
        return EManeuverType::UTurnRight;
    case Icon::UTurnLeft:
        return EManeuverType::UTurnLeft;
    case Icon::End:
        return EManeuverType::End;
    case Icon::Start:
        return EManeuverType::Start;
    case Icon::OutOfRoute:
        return EManeuverType::OutOfRoute;
    case Icon::Ferry:
        return EManeuverType::Ferry;
    case Icon::StateBorder:
        return EManeuverType::StateBoundary;
    case Icon::FollowTheRoute:
        return EManeuverType::Follow;
    case Icon::ExitRight:
        return EManeuverType::ExitRight;
    case Icon::ExitLeft:
        return EManeuverType::ExitLeft;
    case Icon::Motorway:
        return EManeuverType::Motorway;
    case Icon::Tunnel:
        return EManeuverType::Tunnel;
    default:
        return EManeuverType::None;
    }
}
}  // namespace Morva::Router
