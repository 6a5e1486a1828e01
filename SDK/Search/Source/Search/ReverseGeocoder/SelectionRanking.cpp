/*
 * Ranks roads found near a position and works out where along a road the position falls.
 * SelectionComparator orders the RankedSelections set, from which TopMostSelection picks one
 * result, allowing a preferred road to win if it is close enough. DistanceFromStartOfRoad yields a
 * distance and a length that HouseNumbersAt turns into a fraction for reading the address ranges.
 * Nothing here keeps state between calls.
 */
#include "Search/Source/Search/ReverseGeocoder/SelectionRanking.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/AddressInterval/AddressInterval.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <limits>

namespace Search
{
namespace
{
constexpr double kPreferredRoadReach = 30.0;  // metres beyond the nearest road

// The values are the ranking: the comparator compares them with <, so renumbering changes which
// road wins at equal distance.
enum class DirectionClass
{
    TwoWay = 0,
    OneWayAway = 1,
    None = 2,
    OneWayAtEnd = 3,
};

DirectionClass ClassOf(const IReverseSearchResult& result)
{
    const std::shared_ptr<MapReader::IRoadExtended> road = result.GetRoadData();
    if (!road)
        return DirectionClass::None;
    const bool positive = road->GetAttribute().GetAttribute(MapReader::PosDirection) != 0;
    const bool negative = road->GetAttribute().GetAttribute(MapReader::NegDirection) != 0;
    // Equal flags mean both directions are open or neither is.
    if (positive == negative)
        return positive ? DirectionClass::TwoWay : DirectionClass::None;
    // The marked end is where travel leaves the road: the last point for the positive direction,
    // the first for the negative.
    const Library::LONGPOSITION_XYZ marked = positive ? road->GetXYZLastPosition() : road->GetXYZFirstPosition();
    const Library::LONGPOSITION snapped = result.GetPosition();
    // Exact equality of coordinates; a snapped point one unit away counts as away from the end.
    const bool atEnd = snapped.lX == marked.lX && snapped.lY == marked.lY;
    return atEnd ? DirectionClass::OneWayAtEnd : DirectionClass::OneWayAway;
}
}  // namespace

// Also decides identity in the set: two results for which neither call order gives true are one
// element, and the second is not inserted. Both handles must be non-null.
bool SelectionComparator::operator()(const IReverseSearchResult::Handle& a, const IReverseSearchResult::Handle& b) const
{
    if (a->GetDistance() != b->GetDistance())
        return a->GetDistance() < b->GetDistance();
    const DirectionClass classA = ClassOf(*a);
    const DirectionClass classB = ClassOf(*b);
    if (classA != classB)
        return classA < classB;
    const auto roadA = a->GetRoadData();
    const auto roadB = b->GetRoadData();
    // A result without a road comes before one with a road, and two without are equivalent.
    // Returning false for that pair keeps the ordering strict, as std::set requires.
    if (!roadA || !roadB)
        return roadB != nullptr && roadA == nullptr;
    return roadA->GetId() < roadB->GetId();
}

IReverseSearchResult::Handle TopMostSelection(const RankedSelections& ranked, const MapReader::CObjectId& objectId)
{
    if (ranked.empty() || !*ranked.begin())
        return nullptr;
    const IReverseSearchResult::Handle& first = *ranked.begin();
    if (objectId.IsEmpty())
        return first;
    // With the best result at 10 m the threshold is 40 m: the preferred road wins at 39.9 m but
    // not at 40 m.
    const double threshold = first->GetDistance() + kPreferredRoadReach;
    IReverseSearchResult::Handle chosen = first;
    for (const IReverseSearchResult::Handle& result : ranked)
    {
        const auto road = result->GetRoadData();
        // There is no break, so a later match replaces an earlier one. Without a match the
        // best-ranked result stays chosen.
        if (result->GetDistance() < threshold && road && road->GetId() == objectId)
            chosen = result;
    }
    return chosen;
}

void DistanceFromStartOfRoad(const std::vector<Library::LONGPOSITION>& points, const Library::LONGPOSITION& position,
                             double& distanceFromStart, double& length)
{
    distanceFromStart = std::numeric_limits<double>::max();
    length = 0.0;
    double best = std::numeric_limits<double>::max();
    for (size_t k = 1; k < points.size(); ++k)
    {
        const Library::LONGPOSITION& start = points[k - 1];
        const Library::LONGPOSITION& end = points[k];
        // The plane projection in 64 bits: exact for any segment, and equal to the 32-bit form on road segments.
        const int64_t dx = int64_t(end.lX) - start.lX;
        const int64_t dy = int64_t(end.lY) - start.lY;
        const int64_t dot = (int64_t(position.lX) - start.lX) * dx + (int64_t(position.lY) - start.lY) * dy;
        // The floor of 1 avoids dividing by zero when two neighbouring points coincide; dot is
        // then 0 too, so t is 0 and the start is used.
        const double t = double(dot) / double(std::max<int64_t>(dx * dx + dy * dy, 1));
        // Remains the start when t is negative, that is when the position lies before the segment.
        Library::LONGPOSITION projected = start;
        if (t > 1.0)
            projected = end;
        else if (t >= 0.0)
            projected = Library::LONGPOSITION(static_cast<int32_t>(start.lX + t * double(dx)),
                                              static_cast<int32_t>(start.lY + t * double(dy)));
        const double distance = Library::Geometry::HaversineDistance(position, projected);
        // Strictly less, so of equally near segments the first one counts.
        if (distance < best)
        {
            best = distance;
            distanceFromStart = length + Library::Geometry::HaversineDistance(start, position);
        }
        // Added after the test, so that during it length covers only the segments before this one.
        // For segments of 40 m and 60 m it is 40 while the second is tested and 100 at the end.
        length += Library::Geometry::HaversineDistance(start, end);
    }
}

void HouseNumbersAt(const std::vector<MapReader::CAddress>& addresses, double distanceFromStart, double length,
                    Root::CString& left, Root::CString& right)
{
    AddressIntervals intervals;
    for (const MapReader::CAddress& address : addresses)
        intervals.push_back(std::make_shared<AddressInterval>(address));
    // 25 m along a 100 m road gives 0.25. The floor of 1 m keeps a road of zero length from
    // dividing by zero.
    const float fraction = static_cast<float>(distanceFromStart / std::max(length, 1.0));
    std::shared_ptr<AddressInterval> leftRange;
    std::shared_ptr<AddressInterval> rightRange;
    if (!GetRoadAddressAt(intervals, fraction, leftRange, rightRange))
        return;
    if (leftRange)
        leftRange->GetNumberAt(fraction, left);
    if (rightRange)
        rightRange->GetNumberAt(fraction, right);
}
}  // namespace Search
