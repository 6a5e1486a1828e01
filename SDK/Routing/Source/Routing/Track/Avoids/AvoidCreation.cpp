#include "Routing/Source/Routing/Track/Avoids/AvoidCreation.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <array>
#include <deque>
#include <unordered_set>

namespace Routing
{
namespace
{
constexpr uint8_t kTopLevel = 4;
constexpr int32_t kNoPoint = -1;

// One junction of the walk: a point on a graph level, reached along a road, belonging to one end of the piece.
struct WalkPoint
{
    int32_t pointOffset = kNoPoint;
    MapReader::CObjectId roadId;
    uint8_t level = 0;
    bool pieceEnd = false;  // false for the piece's start
};

MapReader::CAdjacentBufferStart RequestFor(const WalkPoint& point, const Library::CIso& iso)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = iso;
    start.m_nSecondaryOffset = point.pointOffset;
    start.m_roadId = point.roadId;
    start.m_nGraphLevel = point.level;
    start.m_bExcludeWalkways = false;
    // The roads that arrive at the start, and those that leave the end.
    start.m_nDirectionFilter = point.pieceEnd ? 1 : 2;
    return start;
}

// The ends of the piece as far as the walk traced them, by level.
class CLevelWalk
{
public:
    CLevelWalk(uint8_t roadClass, const Library::CIso& iso, const AdjacencyReader& adjacency)
        : m_nRoadClass(roadClass), m_iso(iso), m_adjacency(adjacency)
    {
        m_ends.fill({kNoPoint, kNoPoint});
    }

    // Throws the error of a failed adjacency read.
    void Run(const MapReader::CObjectId& roadId, int32_t fromPointOffset, int32_t toPointOffset)
    {
        m_walkedRoads.insert(roadId);
        Record({fromPointOffset, roadId, 0, false});
        Record({toPointOffset, roadId, 0, true});
        while (!m_queue.empty())
        {
            const WalkPoint point = m_queue.front();
            m_queue.pop_front();
            // 0 and -1 name no junction that could be looked up.
            if (point.pointOffset > 0)
                Visit(point);
        }
    }

    std::list<CRoadAvoid> Avoids(const AvoidCause& cause) const
    {
        std::list<CRoadAvoid> avoids;
        for (uint8_t level = 0; level <= kTopLevel; ++level)
        {
            const auto& [start, end] = m_ends[level];
            if (start != kNoPoint && end != kNoPoint)
                avoids.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(end), level, cause.penalty,
                                    m_iso, cause.restriction, cause.testMessage, cause.valueSeconds);
        }
        return avoids;
    }

private:
    void Record(const WalkPoint& point)
    {
        (point.pieceEnd ? m_ends[point.level].second : m_ends[point.level].first) = point.pointOffset;
        m_queue.push_back(point);
    }

    void Visit(const WalkPoint& point)
    {
        Library::CFuture<std::vector<MapReader::IGraphElement::Ptr>> read = m_adjacency(RequestFor(point, m_iso));
        read.Wait();
        const std::vector<MapReader::IGraphElement::Ptr> elements = read.GetValue();
        if (point.level >= kTopLevel)
            return;
        int count = 0;
        MapReader::IGraphElement::Ptr continuation;
        for (const MapReader::IGraphElement::Ptr& element : elements)
        {
            // Every element of one read carries the junction's offset on the next level up.
            if (element->GetToUpLevelOffset() != kNoPoint)
            {
                Record({element->GetToUpLevelOffset(), point.roadId, static_cast<uint8_t>(point.level + 1),
                        point.pieceEnd});
                return;
            }
            if (m_walkedRoads.count(element->GetId()) != 0)
                continue;
            const auto roadClass = static_cast<int32_t>(element->GetAttribute().GetAttribute(MapReader::RoadClass));
            if (roadClass > m_nRoadClass)
                continue;
            ++count;
            if (roadClass == m_nRoadClass && element->GetId() != point.roadId)
                continuation = element;
        }
        // The road runs on through a junction without a real crossing: look further along it for a point that
        // has a counterpart on the next level.
        if (count <= 2 && continuation)
        {
            m_walkedRoads.insert(continuation->GetId());
            m_queue.push_back({static_cast<int32_t>(continuation->GetToPointOffset()),
                               continuation->GetGraphElement().GetEndRoadId(), point.level, point.pieceEnd});
        }
    }

    const int32_t m_nRoadClass;
    const Library::CIso m_iso;
    const AdjacencyReader& m_adjacency;
    std::deque<WalkPoint> m_queue;
    // By level: the point offsets of the start and of the end.
    std::array<std::pair<int32_t, int32_t>, kTopLevel + 1> m_ends;
    std::unordered_set<MapReader::CObjectId> m_walkedRoads;
};
}  // namespace

AdjacencyReader ReadAdjacencyFrom(MapReader::ISDKMapReader& facade)
{
    return [&facade](const MapReader::CAdjacentBufferStart& start) { return facade.GetAdjacentElements(start); };
}

Library::CFuture<std::list<CRoadAvoid>> CreateAvoid(uint8_t roadClass, const MapReader::CObjectId& roadId,
                                                    int32_t fromPointOffset, int32_t toPointOffset,
                                                    const Library::CIso& iso, const AvoidCause& cause,
                                                    const AdjacencyReader& adjacency)
{
    CLevelWalk walk(roadClass, iso, adjacency);
    try
    {
        walk.Run(roadId, fromPointOffset, toPointOffset);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<std::list<CRoadAvoid>>(std::current_exception());
    }
    return Library::MakeReadyFuture(walk.Avoids(cause));
}

Library::CFuture<std::list<CRoadAvoid>> CreateAvoid(const std::shared_ptr<MapReader::IRoadExtended>& road,
                                                    const Library::CIso& iso, bool forward, const AvoidCause& cause,
                                                    const AdjacencyReader& adjacency)
{
    if (!road)
        return Library::MakeReadyFuture(std::list<CRoadAvoid>());
    const auto first = static_cast<int32_t>(road->GetFromPointOffset());
    const auto last = static_cast<int32_t>(road->GetToPointOffset());
    const auto roadClass = static_cast<uint8_t>(road->GetAttribute().GetAttribute(MapReader::RoadClass));
    return CreateAvoid(roadClass, road->GetId(), forward ? first : last, forward ? last : first, iso, cause, adjacency);
}
}  // namespace Routing
