/*
 * Turns a line's end into the lines that can follow it, in two rounds of map reads: first the
 * graph elements at the end node, then the full road of each element that Continues accepts. The
 * last step orients each road by its geometry, rates it from its attributes and wraps it in a
 * COpenLRLine that holds this database, so the new line can be continued in turn. An instance has
 * to be owned by a shared_ptr, because pending steps keep it alive through shared_from_this.
 */
#include "Traffic/Source/OpenLR/Map/MapDatabase.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

namespace OpenLR
{
namespace
{
using Lines = std::vector<CAbstractOpenLRLine::Ptr>;
using RoadFuture = Library::CFuture<std::shared_ptr<MapReader::IRoadExtended>>;

struct LineEnds
{
    Library::LONGPOSITION start;
    Library::LONGPOSITION end;
};

// Whether the element continues the line: open, enterable at the line's end node, and not the line's own road.
bool Continues(const MapReader::IGraphElement& element, const LineEnds& line)
{
    const int direction = element.GetRoadDirection();
    if (direction < MapReader::AlongGeometry || direction > MapReader::BothWays)
        return false;
    const Library::LONGPOSITION& from = element.GetFromPosition();
    const Library::LONGPOSITION& to = element.GetToPosition();
    const Library::LONGPOSITION& end = line.end;
    // A one-way road is entered at its from position when open along the geometry and at its to
    // position when open against it, so it is refused if the line ends at its exit.
    if ((direction == MapReader::AgainstGeometry && end == from) || (direction == MapReader::AlongGeometry && end == to))
        return false;
    const bool along = direction != MapReader::AgainstGeometry;
    const bool against = direction != MapReader::AlongGeometry;
    // The own road is recognised by its end positions, not by an id: a two-way road between the
    // line's start and end is refused whichever way it is stored, while a one-way road from the
    // end back to the start is kept.
    if (along && from == line.start && to == end)
        return false;
    return !(against && from == end && to == line.start);
}

bool IsMinorRoad(const MapReader::CRoadFerryAttribute& attributes)
{
    // Class 4 with a RoadTypeCode of 0 counts as minor, class 4 with 3 does not; classes up to 3
    // never do.
    const uint32_t detail = attributes.GetAttribute(MapReader::RoadTypeCode);
    return attributes.GetAttribute(MapReader::RoadClass) > 3 && !(detail >= 1 && detail <= 6);
}
}  // namespace

CFunctionalRoadClass MapDatabase::ResolveFRC(const MapReader::CRoadFerryAttribute& attributes)
{
    const uint32_t roadClass = attributes.GetAttribute(MapReader::RoadClass);
    return roadClass <= 4 ? CFunctionalRoadClass(static_cast<int>(roadClass)) : CFunctionalRoadClass::FRC3;
}

CFormOfWay MapDatabase::ResolveFOW(const MapReader::CRoadFerryAttribute& attributes)
{
    // The first match wins, so the order matters: a ramp with controlled access is a Motorway, not
    // a SlipRoad, and SpecialArea counts only when neither direction is set.
    if (attributes.GetAttribute(MapReader::ControlledAccess))
        return CFormOfWay::Motorway;
    if (attributes.GetAttribute(MapReader::Ramp))
        return CFormOfWay::SlipRoad;
    if (attributes.GetAttribute(MapReader::RoundAbout))
        return CFormOfWay::Roundabout;
    const bool positive = attributes.GetAttribute(MapReader::PosDirection) != 0;
    const bool negative = attributes.GetAttribute(MapReader::NegDirection) != 0;
    if (positive && negative)
        return CFormOfWay::SingleCarriageway;
    if (positive || negative)
        return CFormOfWay::MultipleCarriageway;
    if (attributes.GetAttribute(MapReader::SpecialArea))
        return CFormOfWay::TrafficSquare;
    return CFormOfWay::Undefined;
}

Library::CFuture<Lines> MapDatabase::GetNextLines(const CAbstractOpenLRLine& line, bool minorRoadFilter) const
{
    const std::shared_ptr<MapReader::IRoadExtended> road = line.GetRoadData();
    if (!road || road->GetIso().IsEmpty())
        return Library::MakeReadyFuture(Lines());
    MapReader::CAdjacentBufferStart key;
    key.m_iso = road->GetIso();
    // This is the node where travel ends: a line against the road leaves it at the from point.
    key.m_nOffset = static_cast<int32_t>(line.GetOrientation() == CAbstractOpenLRLine::AlongRoad
                                             ? road->GetToPointOffset()
                                             : road->GetFromPointOffset());
    key.m_bIgnoreProhibited = true;
    key.m_nDirectionFilter = 3;
    if (key.m_nOffset == 0)
        return Library::MakeReadyFuture(Lines());

    // Copied by value, as the steps below may run after the caller's line is gone.
    const LineEnds ends{line.GetStartNode(), line.GetEndNode()};
    auto self = shared_from_this();
    // Junctions and roads at hand complete their reads at once: the steps then follow on the spot.
    const auto roads = MapReader::ContinueAfterRead(
        m_reader.GetAdjacentElements(key),
        [self, ends](Library::CFuture<std::vector<MapReader::IGraphElement::Ptr>> read)
        {
            std::vector<RoadFuture> roads;
            for (const MapReader::IGraphElement::Ptr& element : read.GetValue())
            {
                if (element && Continues(*element, ends))
                    roads.push_back(self->m_reader.GetExtendedRoad(element->GetId()));
            }
            return Library::WhenAll(roads.begin(), roads.end());
        },
        m_pool);
    return MapReader::ContinueAfterRead(
        roads,
        [self, ends, minorRoadFilter](Library::CFuture<std::vector<RoadFuture>> all)
        {
            Lines lines;
            for (RoadFuture& read : all.GetValue())
            {
                std::shared_ptr<MapReader::IRoadExtended> next = read.GetValue();
                if (!next || (minorRoadFilter && IsMinorRoad(next->GetAttribute())))
                    continue;
                const std::shared_ptr<const MapReader::RoadGeometry> geometry = next->GetGeometry();
                if (!geometry || geometry->empty())
                    continue;  // cannot be oriented
                // Positions are compared exactly. Continues has already tied the road to this
                // node, so a first point elsewhere means the road is entered at its last. A loop
                // with both ends here goes along.
                const auto orientation =
                    geometry->front() == ends.end ? CAbstractOpenLRLine::AlongRoad : CAbstractOpenLRLine::AgainstRoad;
                const MapReader::CRoadFerryAttribute& attributes = next->GetAttribute();
                // The move is only a cast here: the road leaves next inside make_shared, after
                // both Resolve calls have read its attributes.
                lines.push_back(std::make_shared<COpenLRLine>(ResolveFOW(attributes), ResolveFRC(attributes),
                                                              std::move(next), orientation, self));
            }
            return lines;
        },
        m_pool);
}
}  // namespace OpenLR
