/*
 * Finds the road that continues another one, in two chained reads. FindNextRoad notes the end
 * point where travel leaves the road, FindNextGraphElement reads the elements at that junction and
 * lets ChooseContinuation pick one, and the picked road is then read and oriented by OrientOnto.
 * GetRoadDirection stands apart from this chain and settles the direction on a road from a
 * heading. Nothing is kept between calls; the continuations carry what they need by value.
 */
#include "Position/Source/PathBrowse/RoadAppender/NextRoadReader.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Position::NextRoadReader
{
namespace
{
using Element = std::shared_ptr<MapReader::IGraphElement>;

bool IsMotorway(const MapReader::CRoadFerryAttribute& attributes)
{
    return attributes.GetAttribute(MapReader::ControlledAccess) > 0;
}

// The first index of a kind of element and whether a second one occurs.
struct KindCount
{
    // Meaningful only while count is above zero.
    std::size_t first = 0;
    std::size_t count = 0;

    void Add(std::size_t index)
    {
        // The test sees the count before the increment, so only the first index is stored.
        if (count++ == 0)
            first = index;
    }
    // Null for no element as well as for two or more, so a fork reads like a dead end.
    Element Single(const std::vector<Element>& elements) const { return count == 1 ? elements[first] : nullptr; }
};

// The first kind that occurs decides, even when it is ambiguous. For a road of class 3 that is no
// motorway, neighbours of classes 3, 4 and 5 give the one of class 3; classes 3, 3 and 4 give
// null, without falling back to the 4; a single 4 is taken through the last rule, while 4 and 5
// give null.
Element ChooseContinuation(const std::vector<Element>& elements, bool motorway, uint32_t roadClass)
{
    KindCount motorways;
    KindCount sameClass;
    KindCount all;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        // Null entries count for no kind, so they cannot turn a plain continuation into a fork.
        if (!elements[i])
            continue;
        const MapReader::CRoadFerryAttribute& attributes = elements[i]->GetAttribute();
        if (IsMotorway(attributes))
            motorways.Add(i);
        if (attributes.GetAttribute(MapReader::RoadClass) == roadClass)
            sameClass.Add(i);
        all.Add(i);
    }
    // A motorway with no motorway ahead goes on to the class rule; with two ahead it ends here.
    if (motorway && motorways.count > 0)
        return motorways.Single(elements);
    if (sameClass.count > 0)
        return sameClass.Single(elements);
    return all.Single(elements);
}

MapReader::CAdjacentBufferStart AdjacencyRequest(const MapReader::IRoadSimple& road, uint32_t junctionOffset,
                                                 const NetworkAccess& network)
{
    MapReader::CAdjacentBufferStart request;
    request.m_iso = road.GetIso();
    request.m_nOffset = static_cast<int32_t>(junctionOffset);
    request.m_roadId = road.GetId();
    // Without this the road itself could count as a candidate at its own junction and make a plain
    // continuation look like a fork.
    request.m_vecExcludedRoads = {road.GetId()};
    request.m_bReserved = false;
    request.m_bIgnoreDirection = network.ignoreOneWays;
    request.m_bIgnoreProhibited = network.ignoreProhibited;
    request.m_bExcludeWalkways = true;
    request.m_nDirectionFilter = 1;
    return request;
}

bool OpenAlong(MapReader::ERoadDirection direction)
{
    return direction == MapReader::BothWays || direction == MapReader::AlongGeometry;
}

bool OpenAgainst(MapReader::ERoadDirection direction)
{
    return direction == MapReader::BothWays || direction == MapReader::AgainstGeometry;
}

// The junction must equal an end point exactly; there is no tolerance. On a loop whose two ends
// both lie on the junction the forward test wins if traffic allows it, else the backward one gets
// its chance.
NextRoad OrientOnto(const std::shared_ptr<MapReader::IRoadSimple>& next, const Library::LONGPOSITION& junction)
{
    if (!next)
        return {Orientation::Undefined, nullptr};
    const std::shared_ptr<const MapReader::RoadGeometry> points = next->GetGeometry();
    const MapReader::ERoadDirection traffic = next->GetDirectionOfTraffic();
    if (points && !points->empty())
    {
        if (points->front() == junction && OpenAlong(traffic))
            return {Orientation::Forward, next};
        if (points->back() == junction && OpenAgainst(traffic))
            return {Orientation::Backward, next};
    }
    // Reached for missing geometry and for closed traffic too, not only for ends that do not meet
    // the junction.
    MORVA_LOG(Error) << "Road appender - cant map geometry!!";
    return {Orientation::Undefined, next};
}
}  // namespace

bool GetRoadDirection(const std::shared_ptr<MapReader::IRoadSimple>& road, unsigned int index, Library::Heading heading)
{
    if (!heading.IsValid())
        return false;
    const std::shared_ptr<const MapReader::RoadGeometry> geometry = road ? road->GetGeometry() : nullptr;
    // The segment needs a point before index, so the valid range is 1 to size - 1.
    if (!geometry || index < 1 || index >= geometry->size())
        return false;
    const MapReader::RoadGeometry& points = *geometry;
    const auto offBy = [heading](const Library::LONGPOSITION& from, const Library::LONGPOSITION& to)
    { return std::fabs(heading - from.GetHeading(to)); };

    const float forwardHere = offBy(points[index - 1], points[index]);
    const float backwardHere = offBy(points[index], points[index - 1]);
    // Stands in for a missing next segment: as the largest possible deviation it leaves the
    // minimum below to the current segment.
    float forwardNext = 180.0f;
    float backwardNext = 180.0f;
    if (index + 1 < points.size())
    {
        forwardNext = offBy(points[index], points[index + 1]);
        backwardNext = offBy(points[index + 1], points[index]);
    }
    // The better of two segments counts, which helps at a bend. With heading 90, a segment running
    // at 0 is off by 90 both ways, a tie; if the next one runs at 90, forward is off by 0 and
    // backward still by 90, so the result is true.
    return std::min(forwardHere, forwardNext) < std::min(backwardHere, backwardNext);
}

Library::CFuture<std::shared_ptr<MapReader::IGraphElement>>
FindNextGraphElement(const std::shared_ptr<MapReader::IRoadSimple>& road, Orientation orientation,
                     const std::shared_ptr<const NetworkAccess>& network)
{
    // Any orientation other than Forward leaves by the from point; FindNextRoad picks its junction
    // point by the same test, and the two must agree.
    const uint32_t junctionOffset =
        orientation == Orientation::Forward ? road->GetToPointOffset() : road->GetFromPointOffset();
    if (junctionOffset == 0)
        return Library::MakeReadyFuture(Element());

    // Read before the request goes out, so that the continuation needs two plain values and not
    // the road.
    const MapReader::CRoadFerryAttribute& attributes = road->GetAttribute();
    const bool motorway = IsMotorway(attributes);
    const uint32_t roadClass = attributes.GetAttribute(MapReader::RoadClass);
    return network->ReadAdjacency(AdjacencyRequest(*road, junctionOffset, *network))
        .Then([motorway, roadClass](Library::CFuture<NetworkAccess::Elements> elements)
              { return ChooseContinuation(elements.GetValue(), motorway, roadClass); },
              Library::InlineExecutor());
}

Library::CFuture<NextRoad> FindNextRoad(const std::shared_ptr<MapReader::IRoadSimple>& road, Orientation orientation,
                                        const std::shared_ptr<const NetworkAccess>& network)
{
    const std::shared_ptr<const MapReader::RoadGeometry> points = road->GetGeometry();
    if (!points || points->empty())
        return Library::MakeReadyFuture(NextRoad{Orientation::Undefined, nullptr});
    // A copy of the point, which stays valid for the continuations after the geometry is released.
    const Library::LONGPOSITION junction = orientation == Orientation::Forward ? points->back() : points->front();

    // The captured network keeps the read functions alive until the second read has been started.
    return FindNextGraphElement(road, orientation, network)
        .Then(
            [network, junction](Library::CFuture<Element> found) -> Library::CFuture<NextRoad>
            {
                const Element element = found.GetValue();
                if (!element)
                    return Library::MakeReadyFuture(NextRoad{Orientation::Undefined, nullptr});
                return network->ReadRoad(element->GetId())
                    .Then([junction](Library::CFuture<std::shared_ptr<MapReader::IRoadSimple>> next)
                          { return OrientOnto(next.GetValue(), junction); },
                          Library::InlineExecutor());
            },
            Library::InlineExecutor());
}
}  // namespace Position::NextRoadReader
