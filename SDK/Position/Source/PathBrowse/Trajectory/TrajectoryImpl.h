#pragma once

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedInfo.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Position
{
class MatchedTrajectory;

namespace TrajectoryMath
{
class TravelledRoad;
}  // namespace TrajectoryMath

// The trajectory over a shared matched road sequence: a position on it (which road, which geometry segment, how
// far along) and the arithmetic on the roads' own geometry with great-circle segment lengths. No record is
// cached: every operation reads the records it needs again, so a sequence that grows meanwhile is seen at once. Only
// the measure of the road last read (its points' distances along it) is kept.
//
// A record's travelled part begins entryOffset metres into the road from the end where travel enters and runs
// length metres; an exit offset of 0 ends it at the road's far end. A part that overruns its road by no more than
// a measure difference (kLengthTolerance) ends at the road's end.
class TrajectoryImpl final : public ITrajectory
{
public:
    // A point on one road: a geometry point (storage order, whatever the direction of travel) and the metres from
    // it along the segment that leaves it in the direction of travel.
    struct RoadPosition
    {
        RoadPosition() = default;
        RoadPosition(size_t point, double metres) : pointIndex(point), offset(metres) {}

        size_t pointIndex = 0;
        double offset = 0.0;
    };

    // The current road, the position on it, and where travel enters and leaves its matched part.
    struct TrajctoryPosition
    {
        size_t roadIndex = 0;
        RoadPosition current;
        RoadPosition first;
        RoadPosition last;
    };

    // A record whose part overruns its road by more than this throws std::logic_error "FirstRoadIndex invalid
    // MatchedInfo" or "LastRoadIndex invalid MatchedInfo": metres, and a share of the road's length.
    static constexpr double kLengthToleranceMetres = 1.0;
    static constexpr double kLengthToleranceShare = 0.01;

    // Throws std::logic_error "Matched trajectory is null. Trajectory cant be created" for null. Placed at the
    // entry of the first road.
    explicit TrajectoryImpl(const std::shared_ptr<MatchedTrajectory>& matched);

    std::unique_ptr<ITrajectory> Clone() const override;
    Id GetId() const override;
    bool IsPartOfTrajectory(const MapReader::CObjectId& roadId) const override;
    std::vector<units::length::meter_t> DistanceFromStart(const MapReader::CObjectId& roadId) const override;
    units::length::meter_t DistanceFromStart() const override;
    void SetPosition(units::length::meter_t distance) override;
    Library::DOUBLEPOSITION CurrentPosition() const override;
    Library::Heading CurrentHeading() override;
    std::vector<std::pair<units::length::meter_t, bool>> IsBackward(const MapReader::CObjectId& roadId) const override;
    Road CurrentRoad() const override;
    Road PrevRoad() override;
    Road NextRoad() override;
    bool PrevPoint() override;
    bool NextPoint() override;
    // Throws the sequence's std::out_of_range for an empty sequence.
    units::length::meter_t Length() override;
    bool IsComplete() const override;
    std::vector<std::unique_ptr<IView>> GetGeometryView(const MapReader::CObjectId& roadId) override;
    std::vector<Library::LONGPOSITION> GetCurrentRoadGeometry() override;

    // Places position at distance metres from the start, clamped to the matched part; an empty sequence or a
    // distance that is not a number leaves it as it is.
    void SetPositionHelper(double distance, TrajctoryPosition& position) const;
    static RoadPosition FirstRoadPosition(const MatchedInfo& info);
    static RoadPosition LastRoadPosition(const MatchedInfo& info);

private:
    static RoadPosition FirstRoadPosition(const MatchedInfo& info, const TrajectoryMath::TravelledRoad& road);
    static RoadPosition LastRoadPosition(const MatchedInfo& info, const TrajectoryMath::TravelledRoad& road);
    // The record's road measured in its direction of travel; the last measure is kept, since a walk measures the
    // same road at every step and the measure depends on the road's geometry alone.
    std::shared_ptr<const TrajectoryMath::TravelledRoad> Travelled(const MatchedInfo& info) const;
    Library::DOUBLEPOSITION CurrentPosition(const TrajctoryPosition& position) const;
    bool NextPoint(TrajctoryPosition& position) const;
    bool PrevPoint(TrajctoryPosition& position) const;
    Road NextRoad(TrajctoryPosition& position) const;
    Road PrevRoad(TrajctoryPosition& position) const;
    // Enters the road at index: its entry and exit, the position at its entry.
    MatchedInfo EnterRoad(size_t roadIndex, TrajctoryPosition& position) const;
    // A road travelled whole: its geometry, reversed for Backward alone.
    static std::vector<Library::LONGPOSITION> WholeRoad(const MatchedInfo& info);
    // From the position to the exit of its road, point by point in the direction of travel.
    std::vector<Library::LONGPOSITION> WalkedPart(TrajctoryPosition position) const;

    std::shared_ptr<MatchedTrajectory> m_matched;
    TrajctoryPosition m_position;
    // Atomic, since readers of one trajectory may read it on several threads.
    mutable std::atomic<std::shared_ptr<const TrajectoryMath::TravelledRoad>> m_travelled;
};

// Equal point indexes and almost equal offsets.
bool operator==(const TrajectoryImpl::RoadPosition& a, const TrajectoryImpl::RoadPosition& b);
}  // namespace Position
