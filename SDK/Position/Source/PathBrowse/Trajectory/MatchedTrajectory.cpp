/*
 * Keeps the growing sequence of matched roads of one trajectory and an index from road id to its
 * passages, and asks the appender for more as readers come near the end. Lookups first go through
 * MatchNextIfNecessary, which may call GetNextMatch; its continuation appends the batch. The mutex
 * guards the sequence and the index, while the flag m_matching admits one request at a time. Each
 * request continues from the last record, so a batch must be appended before the next is asked
 * for.
 */
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Position
{
namespace
{
void ReportFailedBatch()
{
    MORVA_LOG(Error) << "Part of online trajectory can't be matched";
}
}  // namespace

Library::CFuture<std::shared_ptr<MatchedTrajectory>>
MatchedTrajectory::Create(const std::shared_ptr<IAppender>& appender)
{
    // Shared ownership must exist before the first request, because GetNextMatch locks a weak
    // pointer to itself.
    auto matched = std::make_shared<MatchedTrajectory>(appender);
    // Gives null when the first batch is empty or fails. The captured pointer keeps the object
    // alive meanwhile, as the continuations in GetNextMatch hold it only weakly.
    return matched->GetNextMatch().Then(
        [matched](Library::CFuture<bool> added) mutable
        { return added.GetValue() ? std::move(matched) : std::shared_ptr<MatchedTrajectory>(); },
        Library::InlineExecutor());
}

MatchedTrajectory::MatchedTrajectory(const std::shared_ptr<IAppender>& appender) : m_appender(appender)
{
    if (!m_appender)
    {
        throw std::invalid_argument("Matched trajectory needs an appender");
    }
    m_byRoad.max_load_factor(1.0f);
}

Library::CFuture<bool> MatchedTrajectory::GetNextMatch()
{
    std::shared_ptr<MatchedTrajectory> self = weak_from_this().lock();
    if (!self)
    {
        throw std::bad_weak_ptr();
    }
    // The test of the flag and its setting are one step: of two readers reaching the end together one requests.
    bool idle = false;
    if (!m_matching.compare_exchange_strong(idle, true))
    {
        // False means that this call added no roads; a batch requested by another reader may still
        // be on its way.
        return Library::MakeReadyFuture(false);
    }
    std::shared_ptr<MatchedInfo> last;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_sequence.empty())
        {
            last = m_sequence.back();
        }
    }

    // Neither the appender nor the continuation is called under the lock: the continuation may run at once here.
    try
    {
        // A pending batch must not keep an abandoned sequence alive, so the continuations hold a
        // weak pointer and drop the result if it has expired.
        std::weak_ptr<MatchedTrajectory> weak = self;
        return m_appender->GetNextMatch(std::move(last))
            .Then(
                [weak](Library::CFuture<IAppender::Batch> delivered)
                {
                    const std::shared_ptr<MatchedTrajectory> alive = weak.lock();
                    if (!alive)
                    {
                        return false;
                    }
                    // Appending comes before clearing the flag: a reader that saw the flag clear
                    // too early could request again from the old last record, or take the sequence
                    // for complete. If GetValue or Append throws, the failure handler clears the
                    // flag.
                    const bool added = alive->Append(delivered.GetValue());
                    alive->m_matching = false;
                    return added;
                },
                Library::InlineExecutor())
            .OnFailure(
                [weak](std::exception_ptr)
                {
                    if (const std::shared_ptr<MatchedTrajectory> alive = weak.lock())
                    {
                        // Without this, no later read could request a batch again.
                        alive->m_matching = false;
                        ReportFailedBatch();
                    }
                    return false;
                },
                Library::InlineExecutor());
    }
    catch (...)
    {
        // Reached when the request itself throws instead of returning a failed future; callers get
        // the same false either way.
        ReportFailedBatch();
        m_matching = false;
        return Library::MakeReadyFuture(false);
    }
}

bool MatchedTrajectory::Append(const IAppender::Batch& batch)
{
    // The whole batch is checked before anything is stored, so a bad record in the middle leaves
    // the sequence and the index untouched.
    for (const auto& info : batch)
    {
        if (!info || !info->road)
        {
            throw std::invalid_argument("matched batch holds no road");
        }
    }
    if (batch.empty())
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& info : batch)
    {
        // The size before the push is the new record's index. Each list therefore ascends, and its
        // front is the road's first passage.
        m_byRoad[info->road->GetId()].push_back(m_sequence.size());
        m_sequence.push_back(info);
    }
    return true;
}

void MatchedTrajectory::MatchNextIfNecessary(size_t index)
{
    size_t firstPassage = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (index >= m_sequence.size())
        {
            return;
        }
        // Measures from the first passage of the road, as the overload by id does: a road entered
        // at 100 m and again at 900 m counts from 100 m.
        firstPassage = m_byRoad.at(m_sequence[index]->road->GetId()).front();
    }
    // Called after the lock is released, since MatchAheadOf takes the same mutex again.
    MatchAheadOf(firstPassage);
}

void MatchedTrajectory::MatchNextIfNecessary(const MapReader::CObjectId& roadId)
{
    size_t firstPassage = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_byRoad.find(roadId);
        if (found == m_byRoad.end())
        {
            // An unknown road requests nothing, so asking for it does not extend the sequence.
            return;
        }
        firstPassage = found->second.front();
    }
    MatchAheadOf(firstPassage);
}

// Needs the index of an existing record. It stays valid between the two locks because records are
// only added at the end.
void MatchedTrajectory::MatchAheadOf(size_t firstPassage)
{
    double ahead = 0.0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Runs from road start to road start, without the last road's length: entries at 200 m and
        // 950 m give 750 m.
        ahead = m_sequence.back()->distanceFromStart - m_sequence[firstPassage]->distanceFromStart;
    }
    // A distance that is not a number fails the test.
    if (!(ahead <= kMatchAheadDistance) || m_appender->Finished() || m_matching)
    {
        return;
    }
    // The result is not awaited, so the reader goes on with what is there. The flag test above
    // only saves a call; the exchange in GetNextMatch decides between two readers.
    GetNextMatch();
}

MatchedInfo MatchedTrajectory::GetMatchedInfo(size_t index)
{
    // Comes before the lock, because a batch that is ready at once is appended during this call
    // and needs the mutex.
    MatchNextIfNecessary(index);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index >= m_sequence.size())
    {
        throw std::out_of_range("road sequence index is out of range");
    }
    return *m_sequence[index];
}

std::vector<std::shared_ptr<const MatchedInfo>> MatchedTrajectory::GetMatchedInfo(const MapReader::CObjectId& roadId)
{
    MatchNextIfNecessary(roadId);
    std::vector<std::shared_ptr<const MatchedInfo>> passages;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byRoad.find(roadId);
    if (found != m_byRoad.end())
    {
        passages.reserve(found->second.size());
        for (const size_t index : found->second)
        {
            // Hands out the shared records themselves, one per passage in trajectory order,
            // whereas the lookup by index returns a copy.
            passages.push_back(m_sequence[index]);
        }
    }
    return passages;
}

bool MatchedTrajectory::IsPartOfRoute(const MapReader::CObjectId& roadId)
{
    MatchNextIfNecessary(roadId);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_byRoad.find(roadId) != m_byRoad.end();
}

std::optional<size_t> MatchedTrajectory::CompleteIndexAt(double distance) const
{
    // While roads may still be added, the last known road need not be the right answer, so none is
    // given.
    if (!IsComplete())
    {
        return std::nullopt;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto after = std::upper_bound(m_sequence.begin(), m_sequence.end(), distance,
                                        [](double metres, const std::shared_ptr<MatchedInfo>& info)
                                        { return metres < info->distanceFromStart; });
    // Steps back from the first road that starts beyond the distance. With starts at 0, 120 and
    // 300 m, both 120 and 150 give index 1, and 500 gives 2. A negative distance gives 0, as does
    // an empty sequence, so the caller must check the size before using the index.
    return after == m_sequence.begin() ? 0 : static_cast<size_t>(after - m_sequence.begin()) - 1;
}

uint32_t MatchedTrajectory::GetId() const
{
    return m_appender->GetId();
}

size_t MatchedTrajectory::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sequence.size();
}

bool MatchedTrajectory::Empty() const
{
    return Size() == 0;
}

bool MatchedTrajectory::IsComplete() const
{
    // Finished first: an appender becomes finished only while a batch it was asked for is in flight.
    return m_appender->Finished() && !m_matching;
}
}  // namespace Position
