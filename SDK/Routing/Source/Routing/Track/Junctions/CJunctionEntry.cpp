#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Routing
{
namespace
{
using MapReader::CRoadFerryAttribute;

int32_t RoadClass(const CRoadFerryAttribute& attributes)
{
    return static_cast<int32_t>(attributes.GetAttribute(MapReader::RoadClass));
}

bool IsRamp(const CRoadFerryAttribute& attributes)
{
    return attributes.GetAttribute(MapReader::Ramp) != 0;
}

bool HasPriority(const CRoadFerryAttribute& attributes)
{
    return attributes.GetAttribute(MapReader::PriorityManeuver) != 0;
}

CJunctionBaseData::EDirectionIcon TypeIcon(CJunctionBaseData::EJunctionType type, CJunctionBaseData::EJunctionInfo info)
{
    using J = CJunctionBaseData;
    switch (type)
    {
    case J::JTNone:
    case J::JTUnassigned:
        return J::NoIcon;
    case J::JTStart:
        return J::Start;
    case J::JTEnd:
        return info == J::JIWaypoint ? J::ViaPoint : J::End;
    case J::JTSectionstart:
    case J::JTSectionend:
    case J::JTFollowTheRoute:
        return J::FollowTheRoute;
    case J::JTStraight:
        return J::Straight;
    case J::JTEALeft:
        return J::EasyLeft;
    case J::JTLeft:
        return J::Left;
    case J::JTSharpleft:
        return J::SharpLeft;
    case J::JTUTurnleft:
        return J::UTurnLeft;
    case J::JTEARight:
        return J::EasyRight;
    case J::JTRight:
        return J::Right;
    case J::JTSharpright:
        return J::SharpRight;
    case J::JTUTurnright:
        return J::UTurnRight;
    case J::JTStateboundary:
        return J::StateBorder;
    case J::JTPubtStop:
        return J::ViaPoint;
    default:
        break;
    }
    if (type >= J::JTRoundabout_SE && type <= J::JTRoundabout_S_left)
    {
        return static_cast<J::EDirectionIcon>(int32_t(type) - J::JTRoundabout_SE + int32_t(J::RoundaboutFirst));
    }
    MORVA_LOG(Error) << "Unknown junction type";
    return J::KeepRight;
}
}  // namespace

CJunctionBaseData::EDirectionIcon CJunctionEntry::GetJunctionStatus(bool) const
{
    const EDirectionIcon icon = TypeIcon(type, info);
    switch (info)
    {
    case JIKeepleft:
        return KeepLeft;
    case JIFerry:
        return Ferry;
    case JIExit:
        if (type == JTEALeft || type == JTLeft)
            return ExitLeft;
        if (type == JTEARight || type == JTRight)
            return ExitRight;
        return icon;
    case JIKeepright:
        return KeepRight;
    case JIMotorway:
        return Motorway;
    default:
        return icon;
    }
}

template <class Test> bool CJunctionEntry::AnyOtherRoad(Test test) const
{
    for (size_t i = 0; i < roads.size(); ++i)
    {
        if (i != toRoadIndex && i != fromRoadIndex && test(roads[i].m_attributes))
        {
            return true;
        }
    }
    return false;
}

size_t CJunctionEntry::PriorityRoadCount() const
{
    return static_cast<size_t>(std::count_if(
        roads.begin(), roads.end(), [](const CRoadElementAttribute& road) { return HasPriority(road.m_attributes); }));
}

bool CJunctionEntry::IsValidInternal() const
{
    const int32_t fromClass = RoadClass(fromAttributes);
    if (fromAttributes.IsValid() && AnyOtherRoad([fromClass](const CRoadFerryAttribute& other)
                                                 { return other.IsValid() && RoadClass(other) - fromClass < 2; }))
    {
        return true;
    }
    return (fromAttributes.IsValid() && IsRamp(fromAttributes)) || (toAttributes.IsValid() && IsRamp(toAttributes));
}

bool CJunctionEntry::IsValidNonInternal() const
{
    if (RoadClass(fromAttributes) != RoadClass(toAttributes) || (!IsRamp(fromAttributes) && IsRamp(toAttributes)))
    {
        return true;
    }
    if (roads.empty())
    {
        return false;
    }
    const int32_t fromClass = RoadClass(fromAttributes);
    const bool bothRamps = IsRamp(fromAttributes) && IsRamp(toAttributes);
    return AnyOtherRoad([fromClass, bothRamps](const CRoadFerryAttribute& other)
                        { return RoadClass(other) - fromClass < 2 || (bothRamps && IsRamp(other)); });
}

bool CJunctionEntry::StreetNameChanged() const
{
    if (!nextRoad.IsEmpty() && !fromRoad.IsEmpty())
    {
        return nextRoad.CompareNoCase(fromRoad) != 0;
    }
    if (!nextRoadNumber.IsEmpty() && !fromRoadNumber.IsEmpty())
    {
        return nextRoadNumber.CompareNoCase(fromRoadNumber) != 0;
    }
    return false;
}

bool CJunctionEntry::DontSayManeuver() const
{
    if (HasPriority(fromAttributes) && HasPriority(toAttributes))
    {
        return true;
    }
    if (RoadClass(fromAttributes) != RoadClass(toAttributes) || toAttributes.GetAttribute(MapReader::Bifurcation) != 0)
    {
        return false;
    }
    return roads.empty() || PriorityRoadCount() < 2;
}

bool CJunctionEntry::IsTherePriorityManeuver() const
{
    if ((HasPriority(fromAttributes) && HasPriority(toAttributes)) || roads.empty())
    {
        return false;
    }
    return PriorityRoadCount() >= 2;
}
}  // namespace Routing
