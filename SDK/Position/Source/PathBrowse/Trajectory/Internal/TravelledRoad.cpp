/*
 * Measures a road once, on construction, as cumulative distances in travel order, and answers
 * every later question by binary search in that table. Positions handed in and out carry storage
 * indices, while the table is indexed in travel order, so each lookup passes through StorageIndex
 * or TravelIndex.
 */
#include "Position/Source/PathBrowse/Trajectory/Internal/TravelledRoad.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace Position::TrajectoryMath
{
bool IsZero(double metres)
{
    return std::fabs(metres) < DBL_MIN;
}

bool AlmostEqual(double a, double b)
{
    const double difference = std::fabs(a - b);
    // The relative test alone would fail for two zeros, since 0 < 0 is false; the absolute one
    // covers them.
    return difference < DBL_MIN || difference < DBL_EPSILON * std::fabs(a + b);
}

TravelledRoad::TravelledRoad(const MatchedInfo& info) : m_bForward(info.orientation == Orientation::Forward)
{
    if (!info.road)
    {
        throw std::logic_error("matched road is null");
    }
    m_pGeometry = info.road->GetGeometry();
    if (!m_pGeometry || m_pGeometry->empty())
    {
        throw std::logic_error("matched road has no geometry");
    }
    const size_t count = m_pGeometry->size();
    m_along.reserve(count);
    m_along.push_back(0.0);
    for (size_t i = 1; i < count; ++i)
    {
        m_along.push_back(m_along.back() +
                          Library::Geometry::HaversineDistance(Point(StorageIndex(i - 1)), Point(StorageIndex(i))));
    }
}

bool TravelledRoad::Measures(const MapReader::IRoadSimple& road, Orientation orientation) const
{
    // Compares the geometry pointers, not the points: equal points held in another object do not
    // match.
    return m_bForward == (orientation == Orientation::Forward) && road.GetGeometry() == m_pGeometry;
}

size_t TravelledRoad::StorageIndex(size_t travelIndex) const
{
    // Mirrors the index for backward travel: of 5 points, travel index 0 is storage index 4.
    // TravelIndex is the same mapping reversed.
    return m_bForward ? travelIndex : m_pGeometry->size() - 1 - travelIndex;
}

size_t TravelledRoad::TravelIndex(size_t storageIndex) const
{
    return m_bForward ? storageIndex : m_pGeometry->size() - 1 - storageIndex;
}

double TravelledRoad::Along(const RoadPosition& position) const
{
    // The index is limited in storage order, before mirroring, so on a backward road one that is
    // too large means the entering end.
    return m_along[TravelIndex(std::min(position.pointIndex, PointCount() - 1))] + position.offset;
}

TravelledRoad::RoadPosition TravelledRoad::At(double metres) const
{
    // Written as a negation so that a distance that is not a number also gives the entering end.
    if (!(metres > 0.0))
    {
        return {StorageIndex(0), 0.0};
    }
    if (metres >= Length())
    {
        return {StorageIndex(PointCount() - 1), 0.0};
    }
    // The last point at or before the distance; the distance lies on the segment that leaves it.
    const size_t travel =
        static_cast<size_t>(std::upper_bound(m_along.begin(), m_along.end(), metres) - m_along.begin()) - 1;
    // With points at 0, 40 and 100 m, 60 m gives travel index 1 and offset 20.
    return {StorageIndex(travel), metres - m_along[travel]};
}

std::optional<std::pair<TravelledRoad::RoadPosition, double>> TravelledRoad::PointAfter(double metres) const
{
    // The margin makes a point barely ahead count as already reached; otherwise rounding could
    // make a step stop twice at the same place.
    const auto next = std::upper_bound(m_along.begin(), m_along.end(), metres + kSamePlace);
    if (next == m_along.end())
    {
        return std::nullopt;
    }
    const size_t travel = static_cast<size_t>(next - m_along.begin());
    return std::make_pair(RoadPosition(StorageIndex(travel), 0.0), *next);
}

std::optional<std::pair<TravelledRoad::RoadPosition, double>> TravelledRoad::PointBefore(double metres) const
{
    // The margin mirrored: from 40 m with points at 0, 40 and 100, the search stops at 40 and the
    // point before it, 0, is returned.
    const auto after = std::lower_bound(m_along.begin(), m_along.end(), metres - kSamePlace);
    if (after == m_along.begin())
    {
        return std::nullopt;
    }
    const size_t travel = static_cast<size_t>(after - m_along.begin()) - 1;
    return std::make_pair(RoadPosition(StorageIndex(travel), 0.0), m_along[travel]);
}
}  // namespace Position::TrajectoryMath
