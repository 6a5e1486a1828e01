#pragma once

#include "Position/Source/PathBrowse/RoadAppender/RoadNetworkAccess.h"
#include "Position/Source/PathBrowse/Trajectory/IAppender.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryKinds.h"

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Position
{
namespace NextRoadReader
{
struct Context;
// Records how far the batch has matched in its appender and delivers the batch; defined with the appender.
void FinishBatch(Context& context);
}  // namespace NextRoadReader

// The roads ahead of a position without a route: from the road the position was snapped to, in the direction of
// its heading, on along the road that plainly continues each road, up to the first junction where none does. The
// first batch starts at the position inside its road; each batch adds at least STEP_DISTANCE metres under the
// Incremental policy and runs to MAX_DISTANCE (or the end of the network) under Whole.
//
//   auto appender = std::make_shared<Position::RoadAppender>(position, heading, roadId,
//                                                            Position::Trajectory::Policy::Incremental, network);
//   Position::MatchedTrajectory::Create(appender).Then(..., Library::InlineExecutor());
class RoadAppender : public IAppender, public std::enable_shared_from_this<RoadAppender>
{
public:
    static constexpr double STEP_DISTANCE = 100.0;    // metres
    static constexpr double MAX_DISTANCE = 200000.0;  // metres; also the mark of the end of the network

    // Reads the network given. An invalid road id throws.
    RoadAppender(const Library::LONGPOSITION& position, Library::Heading heading, const MapReader::CObjectId& roadId,
                 Trajectory::Policy policy, NextRoadReader::NetworkAccess network);

    // Throws std::bad_weak_ptr when no shared pointer owns the appender. The batch fails with std::logic_error
    // "RoadAppender doesnt exist" when the appender is gone before the batch is delivered, with the selection's own
    // failure when the start road cannot be selected, and with std::out_of_range "road selection index is out of
    // range" when the selection names no segment of its road. A failed read of the network ends the batch early
    // with the roads it has.
    Library::CFuture<std::vector<std::shared_ptr<MatchedInfo>>>
    GetNextMatch(std::shared_ptr<MatchedInfo> last) override;
    bool Finished() const override;
    uint32_t GetId() const override;

private:
    // The first record, from the snapped point on, then the roads that continue it.
    static void StartOnRoad(const std::shared_ptr<NextRoadReader::Context>& context, Library::Heading heading,
                            const Search::IReverseSearchResult::Handle& selection);
    static std::shared_ptr<RoadAppender> Owner(const NextRoadReader::Context& context);
    double MaxStep() const;

    friend void NextRoadReader::FinishBatch(NextRoadReader::Context& context);

    const Library::LONGPOSITION m_position;
    const Library::Heading m_heading;
    const MapReader::CObjectId m_roadId;
    const Trajectory::Policy m_policy;
    const uint32_t m_id;
    const std::shared_ptr<const NextRoadReader::NetworkAccess> m_network;
    std::atomic<double> m_matchedDistance{0.0};
};
}  // namespace Position
