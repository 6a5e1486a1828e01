/*
 * Answers how fast a graph element is at a given time and which ways it is open then. The speed
 * starts from the element's average and is replaced by a profiled one, found through the element's
 * own profile index or, without one, through its road. The direction compares the road's usual
 * traffic with that at the time and turns the result from the road's drawing order into the
 * element's. Speeds are worked out on the calling thread, which may wait for a road; directions
 * come as a future.
 */
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadById.h"
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileReader.h"

#include <algorithm>
#include <chrono>

namespace
{
using MapReader::ERoadDirection;

// Whether the road is drawn from the element's from position, so that its positive direction is the element's.
bool DrawnAlong(const MapReader::IRoadSimple& road, const Library::LONGPOSITION_XYZ& from)
{
    // The cast leaves the height out of the comparison. Missing or empty geometry counts as not
    // drawn along.
    const std::shared_ptr<const MapReader::RoadGeometry> geometry = road.GetGeometry();
    return geometry && !geometry->empty() && geometry->front() == static_cast<const Library::LONGPOSITION&>(from);
}

// Only the direction at the time sets the flags; the usual one just tells whether anything
// changed. For an element that starts at the road's far end, along is false, so AlongGeometry
// gives openFromTo false and openToFrom true.
CGraphElement::DirectionChange ChangeOf(ERoadDirection usual, ERoadDirection atTime, bool along)
{
    if (usual == atTime)
        return {};
    switch (atTime)
    {
    case MapReader::AlongGeometry:
        return {.changed = true, .openFromTo = along, .openToFrom = !along};
    case MapReader::AgainstGeometry:
        return {.changed = true, .openFromTo = !along, .openToFrom = along};
    case MapReader::BothWays:
        return {.changed = true, .openFromTo = true, .openToFrom = true};
    case MapReader::Closed:
        return {.changed = true, .openFromTo = false, .openToFrom = false};
    // A value outside the four known directions is reported as no change.
    default:
        return {};
    }
}

float ProfiledSpeed(MapReader::IMapServices& maps, const Library::CIso& iso, int32_t index, uint32_t time,
                    double offsetMinutes, MapReader::SpeedProfileElement& profile)
{
    return MapReader::SpeedProfileReader::GetProfiledSpeed(maps, iso, index, static_cast<int>(time),
                                                           units::time::minute_t(offsetMinutes), profile);
}
}  // namespace

CGraphElement::SpeedAtTime CGraphElement::GetSpeedAtTime(const std::shared_ptr<MapReader::IMapServices>& maps,
                                                         uint32_t time, double offsetMinutes,
                                                         bool useSpeedProfiles) const
{
    const SpeedAtTime average{.speed = m_nAverageSpeed};
    // These tests need no map, so an element without a profile flag costs no lookup or read.
    if (time == 0 || !useSpeedProfiles || m_nRoadOffset == kNoOffset ||
        m_attributes.GetAttribute(MapReader::SpeedProfileFlag) == 0)
        return average;
    // Whichever path is taken below fills this record, and the free flow is read from it
    // afterwards. The element's own index is stored one higher than the profile's number, with 0
    // meaning none: a stored 1 asks for profile 0.
    MapReader::SpeedProfileElement profile;
    // The decoders swap the two indexes of an element read against its record, so the positive one is its own.
    const float speed = m_nSpeedProfilePositive != 0
                            ? ProfiledSpeed(*maps, m_iso, static_cast<int32_t>(m_nSpeedProfilePositive - 1), time,
                                            offsetMinutes, profile)
                            : GetSpeedAtTimeRoadFerry(maps, time, offsetMinutes, profile);
    // Written as a negation so that a NaN also falls back to the average, along with zero and
    // negative speeds.
    if (!(speed > 0.0f))
        return average;
    // Whole units; a speed past the byte saturates rather than wrapping round to a crawl. A road without a profile
    // gives its average speed and leaves the record clear: no free flow to report.
    const uint16_t freeFlow = profile.GetFreeFlow();
    // The limit has to come before the cast, as converting a float beyond the byte's range is
    // undefined: 63.9 becomes 63 and 300 becomes 255.
    return {.speed = static_cast<uint8_t>(std::min(speed, 255.0f)),
            .freeFlowSpeed = freeFlow != 0 ? freeFlow : SpeedAtTime::kNoFreeFlow};
}

float CGraphElement::GetSpeedAtTimeRoadFerry(const std::shared_ptr<MapReader::IMapServices>& maps, uint32_t time,
                                             double offsetMinutes, MapReader::SpeedProfileElement& profile) const
{
    const auto average = static_cast<float>(m_nAverageSpeed);
    // The road reader fails for a map that is not loaded; without the map there is no profile to read.
    if (!maps->FindMap(m_iso))
        return average;
    const std::shared_ptr<MapReader::CRoad> road =
        MapReader::RoadReader::ReadLevel0RoadSimple(maps, GetRoadId()).GetValue();
    // Fewer than two points make no line, so there is no drawing direction to choose an index by.
    if (!road || !road->GetGeometry() || road->GetGeometry()->size() < 2)
        return average;
    // The road has an index for each direction, chosen by how the element runs along it. It is
    // used as it comes, without the subtraction the element's own index needs, and a negative one
    // means no profile.
    const int32_t index = road->GetSpeedProfileIndex(DrawnAlong(*road, m_fromPosition));
    if (index < 0)
        return average;
    return ProfiledSpeed(*maps, m_iso, index, time, offsetMinutes, profile);
}

Library::CFuture<CGraphElement::DirectionChange>
CGraphElement::GetDirectionAtTime(const std::shared_ptr<MapReader::IMapServices>& maps, uint32_t time) const
{
    // Without a time or the attribute the answer is ready at once and no road is read.
    if (time == 0 || m_attributes.GetAttribute(MapReader::DirectionTrafficInTime) == 0)
        return Library::MakeReadyFuture(DirectionChange{});
    return MapReader::RoadReader::ReadLevel0RoadExtended(maps, GetRoadId())
        .Then(
            [from = m_fromPosition,
             time](Library::CFuture<MapReader::IRoadExtended::Ptr> read) -> Library::CFuture<DirectionChange>
            {
                // The continuation holds copies of the from position and the time instead of the
                // element, which may be gone when the read ends. A failed read throws here and so
                // fails the returned future.
                const MapReader::IRoadExtended::Ptr road = read.GetValue();
                if (!road)
                    return Library::MakeReadyFuture(DirectionChange{});
                const ERoadDirection usual = road->GetDirectionOfTraffic();
                const bool along = DrawnAlong(*road, from);
                return road->GetRoadDirection(std::chrono::seconds(time))
                    .Then([usual, along](Library::CFuture<ERoadDirection> atTime)
                          { return ChangeOf(usual, atTime.GetValue(), along); },
                          Library::InlineExecutor());
            },
            Library::InlineExecutor());
}
