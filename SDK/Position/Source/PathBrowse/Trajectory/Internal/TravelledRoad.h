#pragma once

#include "Position/Source/PathBrowse/Trajectory/MatchedInfo.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Position::TrajectoryMath
{
// Two places along a road closer than this (metres) are one: a step never stops on a point that close ahead.
inline constexpr double kSamePlace = 1e-6;

// Offsets and distances below the smallest normal double are zero.
bool IsZero(double metres);
// |a - b| below the smallest normal double or below the double epsilon times |a + b|.
bool AlmostEqual(double a, double b);

// One matched road seen in the direction of travel: its geometry points in travel order with their great-circle
// distances from the end where travel enters. Only Forward runs along the stored geometry; every other
// orientation is walked against it.
class TravelledRoad
{
public:
    using RoadPosition = TrajectoryImpl::RoadPosition;

    // Throws std::logic_error for a record without a road or with no geometry point.
    explicit TravelledRoad(const MatchedInfo& info);

    bool Forward() const { return m_bForward; }
    // Whether this is the measure of the road travelled that way: its geometry, in the same direction.
    bool Measures(const MapReader::IRoadSimple& road, Orientation orientation) const;
    size_t PointCount() const { return m_along.size(); }
    // Metres from the entering end to the leaving end.
    double Length() const { return m_along.back(); }
    const Library::LONGPOSITION& Point(size_t storageIndex) const { return (*m_pGeometry)[storageIndex]; }

    // Metres from the entering end.
    double Along(const RoadPosition& position) const;
    // The position that many metres from the entering end, within the road: a distance on a geometry point gives
    // that point with offset 0.
    RoadPosition At(double metres) const;
    // The travel-order geometry point nearest after (before) the given metres, as a position with offset 0, with
    // its distance; none at the end (start).
    std::optional<std::pair<RoadPosition, double>> PointAfter(double metres) const;
    std::optional<std::pair<RoadPosition, double>> PointBefore(double metres) const;

private:
    size_t StorageIndex(size_t travelIndex) const;
    size_t TravelIndex(size_t storageIndex) const;

    std::shared_ptr<const std::vector<Library::LONGPOSITION>> m_pGeometry;
    bool m_bForward;
    std::vector<double> m_along;  // per travel-order point
};
}  // namespace Position::TrajectoryMath
