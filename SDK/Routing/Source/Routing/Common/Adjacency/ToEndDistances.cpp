#include "Routing/Source/Routing/Common/Adjacency/ToEndDistances.h"

#include "Routing/Source/Routing/Common/Adjacency/Internal/JunctionRequest.h"
#include "Routing/Source/Routing/Common/MapAccess/SearchJunctions.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "Root/Source/Containers/CFlatHashMap.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <queue>
#include <stdexcept>

namespace RouteCompute
{
namespace
{
// The walk's bounds: from the first entry count on, it stops once the class-2 distance is known; it always stops
// after the second.
constexpr unsigned kEnoughEntries = 5001;
constexpr unsigned kMostEntries = 10000;
// Longer ferries are not followed.
constexpr double kLongestFerry = 5000.0;

bool IsSet(double distance)
{
    return std::fabs(distance) >= DBL_MIN;
}

void RaiseTo(double& distance, double candidate)
{
    distance = std::max(distance, candidate);
}

// The junctions the walk has met, by their record offsets: a thousand or more a walk, so one array, not a node each.
using MetJunctions = Root::CFlatHashMap<uint32_t, bool, std::hash<uint32_t>>;

// A road the walk goes on by: its map, graph level and class and the junction it ends at, all the walk reads of it
// (it meets thousands).
struct Step
{
    Library::CIso iso;
    uint32_t toPointOffset;
    uint8_t level;
    uint8_t roadClass;
};

Step StepOf(const CGraphElement& road)
{
    return {road.GetIso(), road.GetToPointOffset(), road.GetGraphLevel(),
            static_cast<uint8_t>(road.m_attributes.GetAttribute(MapReader::RoadClass))};
}

// True the first time the walk meets the junction.
bool FirstMeeting(MetJunctions& met, uint32_t offset)
{
    bool& known = met[offset];
    const bool first = !known;
    known = true;
    return first;
}
}  // namespace

void ToEndDistances::Compute(SearchJunctions& junctions, const ComputeEndpointInfo& target,
                             const Routing::CRouteComputeSettings& settings)
{
    std::queue<Step> main;
    std::queue<Step> reserve;  // roads closed leaving the junction, explored when nothing else is
    MetJunctions visited{1024};
    std::array<unsigned, kRoadClasses> counts{};
    bool closed3 = false;
    bool closed4 = false;

    const EndpointPoint& point = target.m_primaryPoint;
    // From the target's junction on level 0, as an element that carries nothing else (the default road class).
    CGraphElement start;
    start.SetToPointOffset(static_cast<int>(point.m_nPointOffset));
    start.SetIso(point.m_iso);
    main.push(StepOf(start));
    FirstMeeting(visited, point.m_nPointOffset);
    m_arrToEnd.fill(0.0);

    for (unsigned iteration = 1; !main.empty(); ++iteration)
    {
        const Step reached = main.front();
        main.pop();
        if (reached.toPointOffset == 0)
            continue;
        const std::shared_ptr<CAdjacentBuffer> junction = junctions.GetInMap(
            JunctionRequest(reached.iso, reached.toPointOffset, reached.level, /*pedestrian=*/false));
        if (!junction)
            throw std::logic_error("Nullptr funkcia ComputeToEndDistances volanie GetAdjacentElementsForMapOld");
        if (junction->IsUpperGraphLevelSaved() &&
            !ProcessHigherLvlToEndDist(target.m_primaryPosition, junction->GetPosition(), iteration,
                                       reached.roadClass, closed3, closed4))
            break;
        if (iteration >= kEnoughEntries && (iteration > kMostEntries || IsSet(m_arrToEnd[2])))
            break;

        const CGraphElement* roads = junction->GetRawElements();
        for (unsigned char k = 0; k < junction->GetRoadsCount(); ++k)
        {
            // Walked against traffic: the road's flag towards the junction is the way on.
            bool leaving = false;
            bool arriving = false;
            junction->GetDirections(k, settings.m_bIgnoreOneWays, arriving, leaving);
            const CGraphElement& road = roads[k];
            if (road.GetToPointOffset() == 0)
                continue;
            const uint8_t roadClass = static_cast<uint8_t>(road.m_attributes.GetAttribute(MapReader::RoadClass));
            ++counts.at(roadClass);
            if ((road.m_attributes.GetAttribute(MapReader::Ferry) != 0 && road.GetLength() > kLongestFerry) ||
                (roadClass == 3 && closed3) || (roadClass == 4 && closed4) ||
                !FirstMeeting(visited, road.GetToPointOffset()))
                continue;
            (leaving ? main : reserve).push(StepOf(road));
        }
        if (main.empty() && !reserve.empty())
        {
            main.push(reserve.front());
            reserve.pop();
        }
    }
    UpdateDecisionGraphLvlVars(counts[1], counts[2], counts[3]);
}

bool ToEndDistances::ProcessHigherLvlToEndDist(const Library::LONGPOSITION_XYZ& target,
                                               const Library::LONGPOSITION_XYZ& junction, unsigned iteration,
                                               uint8_t roadClass, bool& closed3, bool& closed4)
{
    const double distance = Library::Geometry::HaversineDistance(target, junction);
    if (iteration >= 400 && IsSet(m_arrToEnd[3]))
        closed4 = true;
    else
        RaiseTo(m_arrToEnd[3], distance);
    if (roadClass > 2)
        return true;
    if (iteration >= 1000 && IsSet(m_arrToEnd[2]))
        closed3 = closed3 || !IsSet(m_arrToEnd[3]);
    else
        RaiseTo(m_arrToEnd[2], distance);
    if (roadClass > 1)
        return true;
    RaiseTo(m_arrToEnd[1], distance);
    if (iteration >= 501 && IsSet(m_arrToEnd[2]))
        return false;
    if (roadClass != 0)
        return true;
    RaiseTo(m_arrToEnd[0], distance);
    return !(iteration >= 501 && IsSet(m_arrToEnd[1]));
}

void ToEndDistances::UpdateDecisionGraphLvlVars(unsigned count1, unsigned count2, unsigned count3)
{
    // Fewer roads of a class than this near the target keep the threshold above its floor.
    constexpr unsigned kFewRoads = 70;
    double& e1 = m_arrToEnd[1];
    double& e2 = m_arrToEnd[2];
    double& e3 = m_arrToEnd[3];
    if (!IsSet(e3))
        e3 = 5000.0;
    if (!IsSet(e2))
        e2 = 20000.0;
    if (!IsSet(e1))
        e1 = 30000.0;

    m_dT1 = std::min(e3 * 1.5, 50000.0);
    if (count3 <= kFewRoads)
        m_dT1 = std::max(m_dT1, 10000.0);
    m_dT2 = std::max(e2 * 1.5, 2.0 * m_dT1);
    if (count2 <= kFewRoads)
        m_dT2 = std::max(m_dT2, 40000.0);
    m_dT3 = std::max({e1 * 2.5, 2.0 * m_dT2, GL3MaxDistToEndToLowerGLDefault});
    if (count1 <= kFewRoads)
        m_dT3 = std::max(m_dT3, 80000.0);
}

bool ToEndDistances::IsToEndDistanceRCEmpty(uint8_t roadClass) const
{
    return !IsSet(m_arrToEnd.at(roadClass));
}
}  // namespace RouteCompute
