#pragma once

#include "Position/Source/PathBrowse/Trajectory/IAppender.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedInfo.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Position
{
// The lazily growing sequence of matched roads behind every trajectory. It asks its appender for one batch at a
// time, asynchronously; reading a road whose first passage begins at most kMatchAheadDistance before the last
// matched road begins is what requests the next batch. Readers on any thread see a batch whole or not at all.
//
//   MatchedTrajectory::Create(appender).Then([](auto f) {
//       if (std::shared_ptr<MatchedTrajectory> matched = f.GetValue())
//           Use(std::make_unique<TrajectoryImpl>(matched));
//   });
//
// Owned by shared pointers only: its batches hold it weakly, so one that arrives after the last owner has gone
// is dropped.
class MatchedTrajectory : public std::enable_shared_from_this<MatchedTrajectory>
{
public:
    static constexpr double kMatchAheadDistance = 1000.0;  // metres

    // Requests the first batch; yields the trajectory, or null when that batch added nothing (empty or failed).
    static Library::CFuture<std::shared_ptr<MatchedTrajectory>> Create(const std::shared_ptr<IAppender>& appender);

    // Throws std::invalid_argument for a null appender.
    explicit MatchedTrajectory(const std::shared_ptr<IAppender>& appender);

    // Requests the next batch: true when it appended at least one road. While another batch is in flight it
    // requests nothing and yields false. Never fails; throws std::bad_weak_ptr when no shared pointer owns this.
    Library::CFuture<bool> GetNextMatch();

    // Request the next batch when the road lies close to the end of the sequence; an index at or beyond Size()
    // and a road not in the sequence request nothing.
    void MatchNextIfNecessary(size_t index);
    void MatchNextIfNecessary(const MapReader::CObjectId& roadId);

    // Throws std::out_of_range "road sequence index is out of range" at or beyond Size().
    MatchedInfo GetMatchedInfo(size_t index);
    // Every passage of the road in sequence order; empty when the road is not in the sequence.
    std::vector<std::shared_ptr<const MatchedInfo>> GetMatchedInfo(const MapReader::CObjectId& roadId);
    bool IsPartOfRoute(const MapReader::CObjectId& roadId);

    // These request nothing.
    uint32_t GetId() const;
    size_t Size() const;
    bool Empty() const;
    // The sequence will not grow any more: the appender is finished and no batch is in flight.
    bool IsComplete() const;
    // Once the sequence is complete, the index of the last road that begins at or before distance (the first road
    // when none does), found at once since the distances ascend; none while it can grow, for then each road read
    // on the way there may request the next batch.
    std::optional<size_t> CompleteIndexAt(double distance) const;

private:
    // The next batch when the first passage of the road at index begins close enough to the last road.
    void MatchAheadOf(size_t firstPassage);
    // Appends the batch whole; false when it is empty or invalid.
    bool Append(const IAppender::Batch& batch);

    const std::shared_ptr<IAppender> m_appender;

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<MatchedInfo>> m_sequence;
    // The indexes in m_sequence of every passage of a road, ascending: the order of passages is kept here, not
    // left to the iteration order of a hash map's equal keys.
    std::unordered_map<MapReader::CObjectId, std::vector<size_t>> m_byRoad;

    // True from the request of a batch until it has been appended or has failed. Claimed by one
    // compare-and-exchange, so that at most one batch is ever in flight.
    std::atomic<bool> m_matching{false};
};
}  // namespace Position
