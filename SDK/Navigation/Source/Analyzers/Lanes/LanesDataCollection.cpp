// Reading the junctions along the trajectory into parts.
#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <chrono>
#include <utility>

namespace Navigation
{
namespace
{
// Longest wait for the roads at a junction, or for the road itself where it has no end node. When
// it runs out, the walk along the trajectory stops and nothing is appended for that road.
constexpr std::chrono::milliseconds kReadWait(500);
constexpr double kHighwayDistance = 1350.0;  // metres of read window on a controlled-access road
constexpr double kHispeedDistance = 410.0;   // on a road faster than 69 km/h
constexpr double kDefaultDistance = 310.0;
// Counted from the start of the first road past the junction that is not part of a followed
// connection: a road starting at 1000 m puts the limit at 1070 m.
constexpr double kZoneLength = 70.0;  // how far past a junction's first road its zone may reach
// Node offset that marks a road end without a node to ask for adjacent roads; _ReadData then reads
// just the road itself.
constexpr uint32_t kNoNode = 0xFFFFFFFF;

MapReader::CObjectId EmptyRoadId()
{
    return MapReader::CreateEmptyId(MapReader::EIdType::Road);
}

// Controlled access is tested first, so such a road gets 1350 m whatever its speed. On the others
// 70 gives 410 m, while 69 still gives 310 m.
double WindowLength(const MapReader::IRoadSimple& road)
{
    const MapReader::CRoadFerryAttribute& attributes = road.GetAttribute();
    if (attributes.GetAttribute(MapReader::ControlledAccess) != 0)
        return kHighwayDistance;
    if (attributes.GetAttribute(MapReader::SpeedRestriction) > 69)
        return kHispeedDistance;
    return kDefaultDistance;
}

// A road can carry several flags at different distances, and the last listed one at or before
// start decides. With (0, false) and (500, true), a start of 300 gives false and 500 gives true.
// Without a matching entry the road counts as driven forward.
bool TravelledBackward(const Position::ITrajectory& trajectory, const MapReader::CObjectId& road, double start)
{
    bool backward = false;
    for (const auto& [distance, flag] : trajectory.IsBackward(road))
    {
        if (distance.value() <= start)
            backward = flag;
    }
    return backward;
}

// Whether some connection array of the record lists the road at the follow index.
bool ContinuesFollowed(CRoadLanesInfo& followed, uint32_t index, const MapReader::CObjectId& road)
{
    // Arrays with a single road are passed over, since there is nothing to follow past that road.
    // For an array B, C, road B matches at index 0 and C at index 1; at index 2 the array has run
    // out and the following ends.
    for (uint32_t c = 0; c < followed.m_conectivity.GetConectivityCount(); ++c)
    {
        const CConectedArray& array = followed.m_conectivity.GetConnectivity(c);
        if (array.GetOffsetsCount() > 1 && array.GetOffsetsCount() > index && array.GetIdAt(index) == road)
            return true;
    }
    return false;
}

bool HasMultiRoadArray(CLanesConectivity& conectivity)
{
    for (uint32_t c = 0; c < conectivity.GetConectivityCount(); ++c)
    {
        if (conectivity.GetConnectivity(c).GetOffsetsCount() >= 2)
            return true;
    }
    return false;
}
}  // namespace

// Lane numbers start at 1 here while the directions are indexed from 0, so laneNumber must be at
// least 1. One matching bit is enough: a lane shared with other vehicles passes, but a mask
// holding nothing except 0x10 or 0x20 does not.
bool _IsCarLane(const CLanesDirections& directions, size_t laneNumber)
{
    const uint16_t mask = directions.GetVehicleType(static_cast<uint32_t>(laneNumber - 1));
    return (mask & 0x80) != 0 || (mask & 0x34F) != 0;
}

LanesAnalyzerCompute::LanesAnalyzerCompute(MapReader::ISDKMapReader* reader, const MapReader::IMapManager* maps)
    : m_reader(reader), m_maps(maps), m_lastReadRoadId(EmptyRoadId())
{
}

// The value -1 means unset for the three distances, and a negative m_dJunctionEnd means that no
// junction is held. The last read road has to go together with the read distance, because
// _ReadData uses the pair to find where it left off.
void LanesAnalyzerCompute::Reset()
{
    m_lastReadRoadId = EmptyRoadId();
    m_dJunctionEnd = m_dLastDistance = m_dReadDistance = -1.0;
    m_routeDirection = 0;
    m_bEndReached = false;
    m_lastRoads.clear();
    m_parts.clear();
}

// Gives 0 when there is no map manager or no map for the road's country. _FillMissingData compares
// with 1, so an unknown side is handled like the sides other than 1.
uint32_t LanesAnalyzerCompute::DrivingSide(const MapReader::IRoadSimple& road) const
{
    if (!m_maps)
        return 0;
    const std::shared_ptr<const MapReader::IMap> map = m_maps->GetMap(road.GetIso());
    return map ? map->GetDrivingSide() : 0;
}

// Reads the road anew on each call, and a road that cannot be read counts as having no mapped
// arrows.
bool LanesAnalyzerCompute::HasMappedArrows(const MapReader::CObjectId& id) const
{
    const std::shared_ptr<CRoadLanesInfo> road = ReadRoadLanes(id);
    return road && road->m_bMappedArrows;
}

// Waits for the map without a time limit. Null means no reader or no such road, so callers have to
// test the result.
std::shared_ptr<CRoadLanesInfo> LanesAnalyzerCompute::ReadRoadLanes(const MapReader::CObjectId& id) const
{
    if (!m_reader)
        return nullptr;
    std::shared_ptr<MapReader::IRoadExtended> road = m_reader->GetExtendedRoad(id).GetValue();
    if (!road)
        return nullptr;
    // The lanes are fetched before the road is moved into the result, as the pointer is empty
    // afterwards.
    auto [directions, conectivity] = road->GetLanes().GetValue();
    return std::make_shared<CRoadLanesInfo>(std::move(road), std::move(directions), std::move(conectivity));
}

// Extends parts along the trajectory and reports how many belong to the junction being held. A
// result of -1 means that nothing was done, either for want of input or because the hold still
// lasts; 0 means that no junction is held now. Parts stay in the order of their distance, which
// both the erasing at the front and the counting at the end rely on.
int32_t LanesAnalyzerCompute::_ReadData(std::shared_ptr<Position::ITrajectory>& trajectory, LanesVector& parts)
{
    if (!trajectory || !m_reader)
        return -1;
    double distance = trajectory->DistanceFromStart().value();
    m_dLastDistance = distance;
    // While a junction is held the parts stay untouched until its end is passed. The run that
    // passes it merely lifts the hold and returns 0; reading resumes with the next run.
    if (m_dJunctionEnd >= 0)
    {
        if (m_dJunctionEnd < distance)
        {
            m_dJunctionEnd = -1.0;
            return 0;
        }
        return -1;
    }
    while (!parts.empty() && parts.front()->m_dDistance.value() <= distance)
        parts.erase(parts.begin());

    // A value of 0 or more asks for a new window, and -1 says that windowEnd is already set. The
    // window is therefore sized by the first road looked at after the base changes, not by each
    // road in turn.
    double windowBase = trajectory->DistanceFromStart().value();
    double windowEnd = -1.0;
    std::shared_ptr<CRoadLanesInfo> followed;
    int32_t followIndex = -1;
    bool zoneTracking = false;
    double zoneEnd = -1.0;
    double heldJunction = -1.0;  // where the last junction with lanes of this read lies
    bool readFailed = false;
    for (;;)
    {
        Position::ITrajectory::Road road = trajectory->CurrentRoad();
        if (!road)
            break;
        // Roads read by earlier runs are stepped over. The window base moves along with them, so
        // the window is measured from where the new reading begins.
        if (trajectory->DistanceFromStart().value() < m_dReadDistance)
        {
            // At the trajectory's last road NextRoad stays, and the road would be looked at for ever.
            if (!trajectory->NextRoad())
                break;
            windowBase = trajectory->DistanceFromStart().value();
            continue;
        }
        if (windowBase >= 0)
        {
            windowEnd = windowBase + WindowLength(*road);
            windowBase = -1.0;
        }
        bool isFollowed = false;
        if (followIndex >= 0)
        {
            isFollowed = ContinuesFollowed(*followed, static_cast<uint32_t>(followIndex), road->GetId());
            if (isFollowed)
                ++followIndex;
            else
            {
                followIndex = -1;
                followed.reset();
            }
        }
        // The skipping above stops at the road read last, because that road starts exactly at
        // m_dReadDistance. It already has its part and is stepped over here; if the trajectory
        // cannot move on from it, the reading is finished.
        if (road->GetId() == m_lastReadRoadId)
        {
            road = trajectory->NextRoad();
            if (!road || road->GetId() == m_lastReadRoadId)
                break;
        }
        double roadStart = trajectory->DistanceFromStart().value();
        if (roadStart >= windowEnd)
            break;
        // Stretches the hold over the short roads after a junction. Say the first one starts at
        // 1000 m and is 30 m long: the limit becomes 1070 and the hold ends at 1030. A second one
        // of 50 m would end at 1080, so the hold is cut to 1070 and the tracking stops. Followed
        // roads neither start nor use up the zone.
        if (zoneTracking && !isFollowed)
        {
            if (zoneEnd < 0)
                zoneEnd = roadStart + kZoneLength;
            m_dJunctionEnd = roadStart + road->GetRoadLength();
            if (zoneEnd <= m_dJunctionEnd)
            {
                m_dJunctionEnd = zoneEnd;
                zoneTracking = false;
                zoneEnd = -1.0;
            }
        }
        const bool backward = TravelledBackward(*trajectory, road->GetId(), roadStart);
        // The junction lies where the road is left, which is its from point when it is driven
        // backward.
        const uint32_t node = backward ? road->GetFromPointOffset() : road->GetToPointOffset();
        // With no node there are no neighbours to ask for, so the part holds this road alone and
        // the walk ends. If the read is late or fails, the read distance stays as it was and a
        // later run can try the road again.
        if (node == kNoNode)
        {
            Library::CFuture<std::shared_ptr<MapReader::IRoadExtended>> read = m_reader->GetExtendedRoad(road->GetId());
            if (read.WaitFor(kReadWait) == Library::EFutureStatus::Ready && !read.HasException())
            {
                if (std::shared_ptr<MapReader::IRoadExtended> extended = read.GetValue())
                {
                    auto part = std::make_shared<CLanesAnalyzedPart>();
                    part->m_fromId = road->GetId();
                    part->m_fromIndex = 0;
                    part->m_dDistance = units::length::meter_t(roadStart);
                    auto [directions, conectivity] = extended->GetLanes().GetValue();
                    part->m_roads.push_back(std::make_shared<CRoadLanesInfo>(std::move(extended), std::move(directions),
                                                                             std::move(conectivity)));
                    parts.push_back(std::move(part));
                    m_dReadDistance = roadStart;
                    m_lastReadRoadId = road->GetId();
                }
            }
            break;
        }

        MapReader::CAdjacentBufferStart request;
        request.m_iso = road->GetIso();
        request.m_nOffset = static_cast<int32_t>(node);
        request.m_roadId = road->GetId();
        request.m_bIgnoreProhibited = true;
        request.m_nDirectionFilter = 0;
        // Has to be taken before NextRoad, since the distance belongs to the trajectory's current
        // road and moves with it.
        roadStart = trajectory->DistanceFromStart().value();
        const Position::ITrajectory::Road next = trajectory->NextRoad();
        Library::CFuture<std::vector<std::shared_ptr<MapReader::IGraphElement>>> read =
            m_reader->GetAdjacentElements(request);
        if (read.WaitFor(kReadWait) != Library::EFutureStatus::Ready || read.HasException())
        {
            readFailed = true;
            break;
        }
        const std::vector<std::shared_ptr<MapReader::IGraphElement>> elements = read.GetValue();

        // Built here and appended only once every read of it has succeeded, so that a failed read leaves nothing
        // that the next run would append a second time.
        auto part = std::make_shared<CLanesAnalyzedPart>();
        part->m_fromId = road->GetId();
        part->m_toId = next ? next->GetId() : EmptyRoadId();
        part->m_dDistance = units::length::meter_t(roadStart);
        int larger = 0;
        int smaller = 0;
        _GetNumOfRoadsOnSide(part->m_fromId, part->m_toId, elements, larger, smaller);
        // Without other roads, or with fewer than three elements at the node, both counts are 0
        // and the type is NoOtherRoad.
        if (larger >= 1)
            part->m_eJunctionType = smaller > 0 ? CLanesAnalyzedPart::BothSides : CLanesAnalyzedPart::OtherSide;
        else
            part->m_eJunctionType =
                smaller > 0 ? CLanesAnalyzedPart::SmallerAngleSide : CLanesAnalyzedPart::NoOtherRoad;
        double fromLength = 0.0;
        for (const std::shared_ptr<MapReader::IGraphElement>& element : elements)
        {
            std::shared_ptr<MapReader::IRoadExtended> extended = m_reader->GetExtendedRoad(element->GetId()).GetValue();
            // Unreadable roads and the from road of the part before are left out. The list can
            // thus be shorter than elements, which is why m_fromIndex is taken from the size of
            // m_roads and not from the position in elements.
            if (!extended || extended->GetId() == m_lastReadRoadId)
                continue;
            if (extended->GetId() == part->m_fromId)
            {
                part->m_fromIndex = static_cast<int32_t>(part->m_roads.size());
                fromLength = extended->GetRoadLength();
            }
            auto [directions, conectivity] = extended->GetLanes().GetValue();
            part->m_roads.push_back(
                std::make_shared<CRoadLanesInfo>(std::move(extended), std::move(directions), std::move(conectivity)));
        }
        parts.push_back(part);
        // These two values belong together: the next run skips up to this distance and then steps
        // over this road.
        m_dReadDistance = roadStart;
        m_lastReadRoadId = part->m_fromId;

        // Two roads are just the from road and its continuation, and a followed road lies inside a
        // junction already held. Neither starts a hold, so the walk goes on.
        if (isFollowed || part->m_roads.size() <= 2)
            continue;
        if (part->m_fromIndex < 0)
            break;
        const std::shared_ptr<CRoadLanesInfo>& from = part->m_roads[static_cast<size_t>(part->m_fromIndex)];
        if (from->m_conectivity.GetLanesCount() == 0 || from->m_conectivity.GetConectivityCount() == 0)
        {
            // A hold over the roads past the junction before must not outlast the way in after this one: its
            // arrows are the next manoeuvre's, and they are read once the hold ends.
            if (heldJunction >= 0 && next && HasMappedArrows(next->GetId()))
                m_dJunctionEnd = heldJunction;
            break;
        }
        // An array over several roads describes one junction made of several nodes. Its roads are
        // matched one by one from index 0, and the zone after the junction starts once they are
        // behind.
        if (HasMultiRoadArray(from->m_conectivity))
        {
            followed = from;
            followIndex = 0;
        }
        // The hold lasts at least to the end of the from road: a start of 900 m and a length of
        // 100 m give 1000. The window is opened again from that point, so roads past the junction
        // are still read.
        m_dJunctionEnd = heldJunction = part->m_dDistance.value() + fromLength;
        windowBase = m_dJunctionEnd;
        zoneTracking = true;
        zoneEnd = -1.0;
    }

    if (readFailed)
    {
        m_dReadDistance = m_dJunctionEnd = -1.0;
        return 0;
    }
    if (m_dJunctionEnd < 0)
        return 0;
    // Counts the parts up to the end of the hold and adds the one after them if it exists. With
    // parts at 900, 1030 and 1200 m and an end at 1070, the result is 3; without the part at 1200
    // it is 2.
    size_t count = 0;
    while (count < parts.size() && parts[count]->m_dDistance.value() <= m_dJunctionEnd)
        ++count;
    return static_cast<int32_t>(count < parts.size() ? count + 1 : count);
}

// Compares the angle of each other road at the node with the angle of the road taken. With fewer
// than three elements the counts are left as passed in, so they need a value beforehand. If the
// from or to road is not among the elements, both become 0.
void LanesAnalyzerCompute::_GetNumOfRoadsOnSide(const MapReader::CObjectId& fromId, const MapReader::CObjectId& toId,
                                               const std::vector<std::shared_ptr<MapReader::IGraphElement>>& elements,
                                               int& larger, int& smaller)
{
    if (elements.size() < 3)
        return;
    larger = smaller = 0;
    Library::LONGPOSITION a;
    Library::LONGPOSITION b;
    Library::LONGPOSITION t;
    int fromIndex = -1;
    int toIndex = -1;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i]->GetId() == fromId)
        {
            a = elements[i]->GetToPosition();
            b = elements[i]->GetFromPosition();
            fromIndex = static_cast<int>(i);
        }
        else if (elements[i]->GetId() == toId)
        {
            t = elements[i]->GetToPosition();
            toIndex = static_cast<int>(i);
        }
    }
    if (fromIndex < 0 || toIndex < 0)
        return;
    const float reference = Library::LONGPOSITION::GetAngle(a, b, t).Get();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (static_cast<int>(i) == fromIndex || static_cast<int>(i) == toIndex)
            continue;
        // An equal angle counts as larger. With a reference of 180 and other roads at 90 and 270,
        // each count becomes 1, which _ReadData turns into BothSides.
        if (Library::LONGPOSITION::GetAngle(a, b, elements[i]->GetToPosition()).Get() < reference)
            ++smaller;
        else
            ++larger;
    }
}

// Merges the parts that one connection array spans. If the parts go A to B and B to C and A has
// the array B, C, the first part becomes A to C and the second is erased. The pass ends at the
// first part without a from road.
void LanesAnalyzerCompute::_SetupComplexJunctions(LanesVector& parts)
{
    for (size_t i = 0; i < parts.size(); ++i)
    {
        CLanesAnalyzedPart& part = *parts[i];
        if (part.m_fromIndex == -1)
            return;
        // A copy of the pointer, not a reference: m_roads grows further down, and its elements may
        // move while from is still in use.
        const std::shared_ptr<CRoadLanesInfo> from = part.m_roads[static_cast<size_t>(part.m_fromIndex)];
        for (uint32_t c = 0; c < from->m_conectivity.GetConectivityCount(); ++c)
        {
            const CConectedArray array = from->m_conectivity.GetConnectivity(c);
            const uint32_t count = array.GetOffsetsCount();
            if (count < 2)
                continue;
            bool matched = true;
            for (uint32_t k = 0; k < count && matched; ++k)
                matched = i + k < parts.size() && parts[i + k]->m_toId == array.GetIdAt(k);
            if (matched)
            {
                part.m_toId = array.GetIdAt(count - 1);
                // Erasing at i + 1 moves the next part into the same place, so count - 1 rounds
                // remove the parts merged into this one.
                for (uint32_t k = 1; k < count && i + 1 < parts.size(); ++k)
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i + 1));
            }
            // Done for unmatched arrays as well. Later steps look up the road an array ends at in
            // m_roads by its id, and skip the array's road if it is not there.
            for (uint32_t k = 0; k < count; ++k)
            {
                const MapReader::CObjectId& id = array.GetIdAt(k);
                bool held = false;
                for (const std::shared_ptr<CRoadLanesInfo>& road : part.m_roads)
                    held = held || (road->m_road && road->m_road->GetId() == id);
                if (held)
                    continue;
                if (std::shared_ptr<CRoadLanesInfo> read = ReadRoadLanes(id))
                    part.m_roads.push_back(std::move(read));
            }
        }
    }
}
}  // namespace Navigation
