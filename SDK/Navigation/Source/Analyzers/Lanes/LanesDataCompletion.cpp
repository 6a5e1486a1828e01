// Bringing the parts into one shape before the route roads are made: every road driven along its points, the
// route's lane direction, lanes and connections the map lacks, and dividers.
#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Navigation
{
namespace
{
// Needs a part whose m_fromIndex points into m_roads. The steps below use it for the parts they
// visit, so parts without a from road must be gone by then.
CRoadLanesInfo& FromRoad(CLanesAnalyzedPart& part)
{
    return *part.m_roads[static_cast<size_t>(part.m_fromIndex)];
}

// The road the connection finally leads to, past the roads in between. The array must hold at
// least one id, and the reference lives as long as the array.
const MapReader::CObjectId& LastId(const CConectedArray& array)
{
    return array.GetIdAt(array.GetOffsetsCount() - 1);
}

// The road takes over the lanes and directions of source; its connection arrays stay.
void TakeLanes(CRoadLanesInfo& road, const CRoadLanesInfo& source)
{
    road.m_directions = source.m_directions;
    road.m_conectivity.SetLanesCount(source.m_conectivity.GetLanesCount());
    for (uint32_t lane = 0; lane < source.m_conectivity.GetLanesCount(); ++lane)
        road.m_conectivity.SetLane(lane, source.m_conectivity.GetLane(lane));
}

// Goes by the lanes of the connectivity; direction entries alone do not count.
bool HasLanes(const CRoadLanesInfo& road)
{
    return road.m_conectivity.GetLanesCount() > 0;
}

// Appends the array to the road and maps the part's (from, to) to it.
void AddArray(CLanesAnalyzedPart& part, CRoadLanesInfo& road, CConectedArray array,
              LanesAnalyzerCompute::ConnectedArrays& connectedArrays)
{
    // The array has to be appended first, as the reference names it by its index, count - 1. A
    // second array for the same pair of roads replaces the first in the map, though both stay on
    // the road.
    road.m_conectivity.AddConnectivity(std::move(array));
    connectedArrays.insert_or_assign(CComplexObjectId(part.m_fromId, part.m_toId),
                                     LanesAnalyzerCompute::ArrayRef(road.m_conectivity,
                                                                    road.m_conectivity.GetConectivityCount() - 1));
}
}  // namespace

// Turns the roads driven against their points, so that later steps can treat lanes, direction
// codes and points alike on each road. The lane pairs of the from road must follow, since they
// name lanes by number. A pair is one byte: the from lane times 16 plus the to lane, both counted
// from 1.
void LanesAnalyzerCompute::_SwitchOppositeRoads(LanesVector& parts)
{
    for (const std::shared_ptr<CLanesAnalyzedPart>& part : parts)
    {
        std::unordered_map<MapReader::CObjectId, CRoadLanesInfo*> byId;
        for (const std::shared_ptr<CRoadLanesInfo>& road : part->m_roads)
            byId.insert_or_assign(road->m_road->GetId(), road.get());
        for (const std::shared_ptr<CRoadLanesInfo>& road : part->m_roads)
        {
            if (road->m_bForward)
                continue;
            const auto n = static_cast<int32_t>(road->m_directions.GetDirectionsCount());
            if (n >= 2)
            {
                // Swaps lanes from the outside in. Of three lanes the first and third change
                // places and the middle one stays. Direction and vehicle type move along, because
                // they belong to the lane by index.
                for (int32_t i = 0; i < n / 2; ++i)
                {
                    const auto a = static_cast<uint32_t>(i);
                    const auto m = static_cast<uint32_t>(n - 1 - i);
                    const CLaneInfo lane = road->m_conectivity.GetLane(a);
                    road->m_conectivity.SetLane(a, road->m_conectivity.GetLane(m));
                    road->m_conectivity.SetLane(m, lane);
                    const uint8_t direction = road->m_directions.GetDirection(a);
                    const uint16_t vehicles = road->m_directions.GetVehicleType(a);
                    road->m_directions.Set(a, road->m_directions.GetDirection(m), road->m_directions.GetVehicleType(m));
                    road->m_directions.Set(m, direction, vehicles);
                }
                // A divider lies between two lanes, so after the reversal it belongs to the other
                // neighbour and each lane takes the one of the lane after it. Dividers 1, 2, 0 are
                // reversed to 0, 2, 1 and end as 2, 1, 1. Going upward matters: lane k must still
                // hold its own value when it is read.
                for (uint32_t k = 1; k < static_cast<uint32_t>(n); ++k)
                {
                    if (CLaneInfo* lane = road->m_conectivity.GetLanePtr(k - 1))
                        lane->SetLaneDividerType(road->m_conectivity.GetLane(k).GetLineDividerType() & 0xF);
                }
            }
            // Codes 1 and 2 are relative to the road's points and change places when the road is
            // turned. Other codes, 0 among them, stay. This is also needed for a single lane,
            // which the swap above leaves out.
            for (uint32_t i = 0; i < static_cast<uint32_t>(std::max(n, 0)); ++i)
            {
                const uint8_t direction = road->m_directions.GetDirection(i);
                if (direction == 1 || direction == 2)
                    road->m_directions.Set(i, direction == 1 ? 2 : 1, road->m_directions.GetVehicleType(i));
            }
            // The points are const behind a shared pointer, so a reversed copy is made and other
            // holders keep their order.
            if (road->m_geometry)
                road->m_geometry = std::make_shared<const MapReader::RoadGeometry>(road->m_geometry->rbegin(),
                                                                                   road->m_geometry->rend());
        }

        CRoadLanesInfo& from = FromRoad(*part);
        if (!from.m_bForward)
        {
            // One more than the lane count, so that subtracting mirrors a number counted from 1.
            // With three lanes the pair 0x12 becomes 0x32: from lane 1 turns into 4 - 1 = 3, and
            // to lane 2 is kept.
            const uint32_t lanes = from.m_conectivity.GetLanesCount() + 1u;
            for (uint32_t c = 0; c < from.m_conectivity.GetConectivityCount(); ++c)
            {
                CConectedArray& array = from.m_conectivity.GetConnectivity(c);
                for (uint32_t pair = 0; pair < array.GetCLanesCount(); ++pair)
                    array.SetLanePair(pair, static_cast<uint8_t>(array.GetToRoadIndex(pair) +
                                                                 (lanes - array.GetFromRoadIndex(pair)) * 16u));
            }
        }
        for (uint32_t c = 0; c < from.m_conectivity.GetConectivityCount(); ++c)
        {
            CConectedArray& array = from.m_conectivity.GetConnectivity(c);
            // The to lanes belong to the last road of the array, so that road's direction decides.
            // Arrays ending at a road the part does not hold are left as they are.
            const auto reached = byId.find(LastId(array));
            if (reached == byId.end() || reached->second->m_bForward)
                continue;
            // Pairs may name a higher lane than the road has, and the mirrored number must not
            // drop below 1. With two lanes and a pair 0x13 the base is raised to 3, and to lane 3
            // becomes 3 + 1 - 3 = 1.
            uint32_t lanes = reached->second->m_conectivity.GetLanesCount();
            for (uint32_t pair = 0; pair < array.GetCLanesCount(); ++pair)
                lanes = std::max(lanes, array.GetToRoadIndex(pair));
            for (uint32_t pair = 0; pair < array.GetCLanesCount(); ++pair)
                array.SetLanePair(pair, static_cast<uint8_t>(array.GetFromRoadIndex(pair) * 16u + lanes + 1u -
                                                             array.GetToRoadIndex(pair)));
        }
        // Set last, because the pair changes above still ask which roads were turned. Once set,
        // another pass over the same part changes nothing.
        for (const std::shared_ptr<CRoadLanesInfo>& road : part->m_roads)
            road->m_bForward = true;
    }
}

// Takes the direction code of the first lane on the route that has 1 or 2. Along the route's
// connections the from lane is asked before the to lane. If no lane has such a code, the last one
// looked at remains; with no connection at all it is 0 with vehicle type 0xFFFF.
void LanesAnalyzerCompute::_SetRouteDirection(LanesVector& parts)
{
    m_routeDirection = 0;
    m_routeVehicleType = 0xFFFF;
    for (size_t k = 0; k + 1 < parts.size(); ++k)
    {
        CRoadLanesInfo& from = FromRoad(*parts[k]);
        const CRoadLanesInfo& next = FromRoad(*parts[k + 1]);
        for (uint32_t c = 0; c < from.m_conectivity.GetConectivityCount(); ++c)
        {
            const CConectedArray& array = from.m_conectivity.GetConnectivity(c);
            // Arrays into other roads say nothing about the route, so their lanes are not asked.
            if (LastId(array) != parts[k]->m_toId)
                continue;
            for (uint32_t pair = 0; pair < array.GetCLanesCount(); ++pair)
            {
                // Pairs count lanes from 1, the direction entries from 0.
                const uint32_t f = array.GetFromRoadIndex(pair) - 1;
                m_routeDirection = from.m_directions.GetDirection(f);
                m_routeVehicleType = from.m_directions.GetVehicleType(f);
                if (m_routeDirection == 1 || m_routeDirection == 2)
                    return;
                const uint32_t t = array.GetToRoadIndex(pair) - 1;
                m_routeDirection = next.m_directions.GetDirection(t);
                m_routeVehicleType = next.m_directions.GetVehicleType(t);
                if (m_routeDirection == 1 || m_routeDirection == 2)
                    return;
            }
        }
    }
}

// Decides whether a road without lanes can borrow those of reference. False means that class,
// ramp, controlled access and street name agree, and the road is left untouched for the caller to
// fill. True means that it differs in one of them and has been given a single lane of its own.
bool LanesAnalyzerCompute::_CheckLinesBackwards(CRoadLanesInfo& road, const CRoadLanesInfo& reference) const
{
    const MapReader::CRoadFerryAttribute& own = road.m_road->GetAttribute();
    const MapReader::CRoadFerryAttribute& other = reference.m_road->GetAttribute();
    const bool continues = own.GetAttribute(MapReader::RoadClass) == other.GetAttribute(MapReader::RoadClass) &&
                           own.GetAttribute(MapReader::Ramp) == other.GetAttribute(MapReader::Ramp) &&
                           own.GetAttribute(MapReader::ControlledAccess) ==
                               other.GetAttribute(MapReader::ControlledAccess) &&
                           road.m_road->GetNameId(MapReader::IName::StreetName) ==
                               reference.m_road->GetNameId(MapReader::IName::StreetName);
    if (continues)
        return false;
    road.m_conectivity.SetLanesCount(1);
    road.m_conectivity.SetLane(0, CLaneInfo());
    // The new entry goes behind those already there. On a road without entries it gets index 0 and
    // so describes the one lane just set.
    const uint32_t entry = road.m_directions.GetDirectionsCount();
    road.m_directions.Resize(entry + 1);
    road.m_directions.Set(entry, m_routeDirection, m_routeVehicleType);
    return true;
}

// Needs the route direction from _SetRouteDirection, as it decides which lanes are usable. The
// order inside matters too: lanes are filled in before connections are made from them, and exit
// and entrance lanes are added last, to the connections then in place.
void LanesAnalyzerCompute::_FillMissingData(LanesVector& parts, ConnectedArrays& connectedArrays)
{
    // Returns lane numbers counted from 1 in rising order. Code 0 fits either direction; a lane
    // coded against the route is left out.
    const auto usable = [this](const CLanesDirections& directions, bool carsOnly)
    {
        std::vector<uint32_t> lanes;
        for (uint32_t d = 0; d < directions.GetDirectionsCount(); ++d)
        {
            const uint8_t code = directions.GetDirection(d);
            if ((code == 0 || code == m_routeDirection) && (!carsOnly || _IsCarLane(directions, d + 1)))
                lanes.push_back(d + 1);
        }
        return lanes;
    };

    // Roads before the first road with lanes continue it, or get one lane of their own.
    size_t first = 0;
    while (first < parts.size() && !HasLanes(FromRoad(*parts[first])))
        ++first;
    // If no part has lanes, first equals the size and there is nothing to borrow.
    if (first > 0 && first < parts.size())
    {
        const CRoadLanesInfo& source = FromRoad(*parts[first]);
        const std::vector<uint32_t> lanes = usable(source.m_directions, false);
        for (size_t u = 0; u < first; ++u)
        {
            CRoadLanesInfo& road = FromRoad(*parts[u]);
            // A road that got its own lane is not connected here; the later step that looks for
            // missing connections does it.
            if (_CheckLinesBackwards(road, source))
                continue;
            TakeLanes(road, source);
            std::vector<uint8_t> pairs;
            // Multiplying by 17 connects a lane to the same number on the next road: lane 3 gives
            // 51, which is 0x33. Lane 15 gives 255, the most one byte can hold.
            for (uint32_t lane : lanes)
                pairs.push_back(static_cast<uint8_t>(lane * 17u));
            AddArray(*parts[u], road, CConectedArray({parts[u]->m_toId}, std::move(pairs)), connectedArrays);
        }
    }

    // Roads after a junction that others join keep the lanes of the road before it; a junction whose road before
    // has none gives nothing, and the junctions after it still do (a real map tags the lanes of a few ways only).
    for (size_t i = 1; i < parts.size(); ++i)
    {
        if (HasLanes(FromRoad(*parts[i])) || parts[i - 1]->m_eJunctionType == CLanesAnalyzedPart::NoOtherRoad)
            continue;
        const CRoadLanesInfo& source = FromRoad(*parts[i - 1]);
        if (!HasLanes(source))
            continue;
        for (size_t j = i; j < parts.size(); ++j)
            TakeLanes(FromRoad(*parts[j]), source);
    }

    // A connection into the to-road where the map has none.
    for (size_t i = 0; i + 1 < parts.size(); ++i)
    {
        CLanesAnalyzedPart& part = *parts[i];
        CRoadLanesInfo& from = FromRoad(part);
        CRoadLanesInfo& next = FromRoad(*parts[i + 1]);
        bool connected = false;
        for (uint32_t c = 0; c < from.m_conectivity.GetConectivityCount() && !connected; ++c)
            connected = LastId(from.m_conectivity.GetConnectivity(c)) == part.m_toId;
        if (connected)
            continue;
        // Without lanes of its own the next road would have nothing to connect to, so it takes
        // those of the from road.
        if (!HasLanes(next))
            TakeLanes(next, from);
        std::vector<uint32_t> a = usable(from.m_directions, true);
        std::vector<uint32_t> b = usable(next.m_directions, true);
        // Sorting through reverse iterators puts the highest lane number first.
        std::sort(a.rbegin(), a.rend());
        std::sort(b.rbegin(), b.rend());
        if (a.size() != b.size())
        {
            std::vector<uint32_t>& shorter = a.size() < b.size() ? a : b;
            const size_t n = std::max(a.size(), b.size());
            const size_t s = shorter.size();
            // The shorter list repeats one edge lane until both are equally long. Take lanes 3, 2,
            // 1 into 2, 1: for driving side 1 the end is repeated, giving 2, 1, 1 and the pairs
            // 0x32, 0x21, 0x11. Otherwise the front is repeated, giving 2, 2, 1 and the pairs
            // 0x32, 0x22, 0x11. An empty list is filled with lane 1.
            if (DrivingSide(*from.m_road) == 1)
                shorter.resize(n, s == 0 ? 1u : shorter.back());
            else
                shorter.insert(shorter.begin(), n - s, s == 0 ? 1u : shorter.front());
        }
        CConectedArray array({part.m_toId}, {});
        for (size_t u = 0; u < a.size(); ++u)
        {
            const auto pair = static_cast<uint8_t>(a[u] * 16u + b[u]);
            if (!array.HasLanePair(pair))
                array.AddLanePair(pair);
        }
        AddArray(part, from, std::move(array), connectedArrays);
    }

    // Exit and entrance lanes of the next road that no connection reaches.
    for (size_t i = 0; i + 1 < parts.size(); ++i)
    {
        CLanesAnalyzedPart& part = *parts[i];
        CRoadLanesInfo& from = FromRoad(part);
        const CRoadLanesInfo& next = FromRoad(*parts[i + 1]);
        for (uint32_t u = 0; u < next.m_conectivity.GetLanesCount(); ++u)
        {
            const uint8_t code = next.m_directions.GetDirection(u);
            if ((code != 0 && code != m_routeDirection) || !next.m_conectivity.GetLane(u).IsExitEntrance())
                continue;
            const uint32_t t = u + 1;
            bool reached = false;
            for (uint32_t c = 0; c < from.m_conectivity.GetConectivityCount() && !reached; ++c)
            {
                const CConectedArray& array = from.m_conectivity.GetConnectivity(c);
                for (uint32_t pair = 0; pair < array.GetCLanesCount() && !reached; ++pair)
                    reached = array.GetToRoadIndex(pair) == t;
            }
            if (reached)
                continue;
            // Comes from the lane of the same number, or from the last lane if the from road has
            // fewer. With two lanes before it, exit lane 3 is reached from lane 2 and the pair is
            // 0x23.
            const uint32_t f = std::min<uint32_t>(t, from.m_conectivity.GetLanesCount());
            for (uint32_t c = 0; c < from.m_conectivity.GetConectivityCount(); ++c)
            {
                CConectedArray& array = from.m_conectivity.GetConnectivity(c);
                // The first array into the to-road takes the pair, so it is not added twice.
                if (LastId(array) == part.m_toId)
                {
                    array.AddLanePair(static_cast<uint8_t>(f * 16u + t));
                    break;
                }
            }
        }
    }
}

// Carries dividers along the connected lanes of the route. A lane without one takes the first
// found further on, and the lane it leads to takes it over if it has none. Going forward through
// the parts, a lane filled here is already seen as from lane in the next round.
void LanesAnalyzerCompute::_FillDividersOnRoute(LanesVector& parts, ConnectedArrays& connectedArrays)
{
    const auto arrayOf = [&](const CLanesAnalyzedPart& part) -> const CConectedArray*
    {
        // Null when no connection is known between the two roads; for the search below this is
        // where the route's lanes break off.
        const auto found = connectedArrays.find(CComplexObjectId(part.m_fromId, part.m_toId));
        return found == connectedArrays.end() ? nullptr : &*found->second;
    };
    for (size_t i = 0; i + 1 < parts.size(); ++i)
    {
        const CConectedArray* connection = arrayOf(*parts[i]);
        if (!connection)
            continue;
        CRoadLanesInfo& from = FromRoad(*parts[i]);
        CRoadLanesInfo& next = FromRoad(*parts[i + 1]);
        for (uint32_t q = 0; q < connection->GetCLanesCount(); ++q)
        {
            const uint32_t f = connection->GetFromRoadIndex(q);
            const uint32_t t = connection->GetToRoadIndex(q);
            // A divider of 0 counts as none. The search is skipped when the from lane has its own.
            uint32_t divider = from.m_conectivity.GetLane(f - 1).GetLineDividerType();
            // Each lane is followed once a step: the lanes reached repeat, and their lists would grow with every
            // part; the first divider found is the same.
            std::vector<uint32_t> current{f};
            // Starts with the connection of part i itself and goes one road further each round. If
            // lane 2 of the first road leads to lane 1 of the second and then lane 1 of the third,
            // and just the third has divider 3, lane 2 gets 3 at once and the second road's lane
            // gets it below.
            for (size_t k = i; divider == 0 && k + 1 < parts.size() && !current.empty(); ++k)
            {
                const CConectedArray* step = arrayOf(*parts[k]);
                if (!step)
                    break;
                const CRoadLanesInfo& road = FromRoad(*parts[k + 1]);
                std::vector<uint32_t> reached;
                // Made anew for each step, since the same number on the next road is a different
                // lane.
                std::unordered_set<uint32_t> seen;
                for (uint32_t lane : current)
                {
                    for (uint32_t pair = 0; pair < step->GetCLanesCount() && divider == 0; ++pair)
                    {
                        if (step->GetFromRoadIndex(pair) != lane)
                            continue;
                        const uint32_t to = step->GetToRoadIndex(pair);
                        // A pair may name a lane the road does not have; it then counts as having
                        // no divider.
                        const uint32_t found = to >= 1 && to <= road.m_conectivity.GetLanesCount()
                                                   ? road.m_conectivity.GetLane(to - 1).GetLineDividerType()
                                                   : 0;
                        if (found != 0)
                        {
                            if (CLaneInfo* lane = from.m_conectivity.GetLanePtr(f - 1))
                                lane->SetLaneDividerType(found);
                            divider = found;
                        }
                        else if (seen.insert(to).second)
                            reached.push_back(to);
                    }
                    if (divider != 0)
                        break;
                }
                current = std::move(reached);
            }
            if (divider != 0 && t >= 1 && t <= next.m_conectivity.GetLanesCount())
            {
                CLaneInfo* lane = next.m_conectivity.GetLanePtr(t - 1);
                // A divider the lane already has is kept.
                if (lane && lane->GetLineDividerType() == 0)
                    lane->SetLaneDividerType(divider);
            }
        }
    }
}

// Evens out dividers on connections that leave the route. If one of two connected lanes has a
// divider, the other takes it: 2 and 0 become 2 and 2, 0 and 3 become 3 and 3. Two different
// dividers stay, and so do two zeros.
void LanesAnalyzerCompute::_FillDividersOffRoute(LanesVector& parts)
{
    MapReader::CObjectId previousFrom = MapReader::CreateEmptyId(MapReader::EIdType::Road);
    for (const std::shared_ptr<CLanesAnalyzedPart>& part : parts)
    {
        CRoadLanesInfo& from = FromRoad(*part);
        for (uint32_t c = 0; c < from.m_conectivity.GetConectivityCount(); ++c)
        {
            const CConectedArray& array = from.m_conectivity.GetConnectivity(c);
            const MapReader::CObjectId& last = LastId(array);
            // Leaves out the connection along the route and the one back into the road the route
            // came from.
            if (last == part->m_toId || last == previousFrom)
                continue;
            CRoadLanesInfo* reached = nullptr;
            for (const std::shared_ptr<CRoadLanesInfo>& road : part->m_roads)
            {
                if (road->m_road->GetId() == last)
                {
                    reached = road.get();
                    break;
                }
            }
            if (!reached)
                continue;
            for (uint32_t pair = 0; pair < array.GetCLanesCount(); ++pair)
            {
                const uint32_t f = array.GetFromRoadIndex(pair);
                const uint32_t t = array.GetToRoadIndex(pair);
                const uint32_t fromDivider = from.m_conectivity.GetLane(f - 1).GetLineDividerType();
                uint32_t toDivider = 0;
                // A lane the road does not have gives a null pointer; its divider then counts as 0
                // and nothing is copied in either direction.
                if (CLaneInfo* lane = reached->m_conectivity.GetLanePtr(t - 1))
                {
                    toDivider = lane->GetLineDividerType();
                    if (toDivider == 0)
                        lane->SetLaneDividerType(fromDivider);
                }
                if (fromDivider == 0)
                {
                    if (CLaneInfo* lane = from.m_conectivity.GetLanePtr(f - 1))
                        lane->SetLaneDividerType(toDivider);
                }
            }
        }
        // Updated after the arrays are done, so that during the loop it still names the from road
        // of the part before.
        previousFrom = part->m_fromId;
    }
}
}  // namespace Navigation
