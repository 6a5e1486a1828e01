/*
 * Gathers figures on streamed chunks: a request stores its time, and the receipt of the same chunk
 * looks that time up to feed the latency sum. A receipt is also filed in up to three pairs of
 * counters: the total, the kind read from the file name, and the level of detail that CStatOnline
 * holds at that moment. Requests, counters and latency share one lock, reads have their own, and
 * the pending values are atomics used without a lock.
 */
#include "Library/Source/Debug/CFileOpStats.h"

#include "Library/Source/Debug/CStatOnline.h"

#include <chrono>

namespace Library
{
namespace
{
int64_t WallClockMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The counters of a chunk's kind, from the first letter of its file's extension ("cze.lv1").
CFileOpStats::StatsFilter ChunksOfKind(const std::string& file)
{
    // The position is fixed: "cze.lv1" has 'l' at index 4 and counts as roads, while a name of
    // four characters or fewer has no such letter and counts as other.
    switch (file.size() > 4 ? file[4] : '\0')
    {
    case 'l':
        return CFileOpStats::RoadsChunks;
    case 'g':
        return CFileOpStats::GraphChunks;
    case 'n':
        return CFileOpStats::AreasChunks;
    case 'p':
        return CFileOpStats::PoisChunks;
    default:
        return CFileOpStats::OtherChunks;
    }
}

// The byte counter follows the chunk counter.
CFileOpStats::StatsFilter BytesOf(CFileOpStats::StatsFilter chunks)
{
    return static_cast<CFileOpStats::StatsFilter>(chunks + 1);
}
}  // namespace

void CFileOpStats::AddRequested(const TChunk& chunk)
{
    const int64_t now = WallClockMilliseconds();
    std::lock_guard lock(m_requestsLock);
    // A repeated request overwrites the time without adding an entry, so GetNumOfChunksRequested
    // counts distinct chunks.
    m_mapRequested[chunk] = now;
}

void CFileOpStats::AddRecieved(const TChunk& chunk, unsigned long size)
{
    const int64_t now = WallClockMilliseconds();
    std::lock_guard lock(m_requestsLock);
    const auto count = [this, size](StatsFilter chunks)
    {
        m_mapFiltered[chunks] += 1;
        m_mapFiltered[BytesOf(chunks)] += size;
    };
    count(TotalChunks);
    count(ChunksOfKind(chunk.m_strFile));
    const int level = CStatOnline::GetLevelOfDetail();
    // Level 2 gives 12 + 2 * 2 = 16, Level2Chunks, with its bytes at 17. The range check keeps
    // other levels from producing a value outside the enum; such a receipt still counts in the
    // total and its kind.
    if (level >= 0 && level <= 3)
        count(static_cast<StatsFilter>(Level0Chunks + 2 * level));

    m_nLatencyCount += 1;
    const auto requested = m_mapRequested.find(chunk);
    // A wall clock set back would make the wait negative: count it as none.
    if (requested != m_mapRequested.end() && now > requested->second)
        m_nLatencySum += static_cast<unsigned long>(now - requested->second);
}

void CFileOpStats::AddRead(const std::pair<std::string, int>& read)
{
    std::lock_guard lock(m_readsLock);
    m_setRead.insert(read);
}

void CFileOpStats::SetNumOfPendingRequests(unsigned long pending)
{
    m_nPending.store(pending);
    // The comparison and the store are two separate steps, so the peak relies on a single feeding
    // thread.
    if (pending > m_nPendingPeak.load())
        m_nPendingPeak.store(pending);
}

unsigned long CFileOpStats::GetNumOfChunksRequested()
{
    std::lock_guard lock(m_requestsLock);
    return m_mapRequested.size();
}

unsigned long CFileOpStats::GetNumOfChunksRead()
{
    std::lock_guard lock(m_readsLock);
    return m_setRead.size();
}

unsigned long CFileOpStats::GetLatency()
{
    std::lock_guard lock(m_requestsLock);
    // Whole milliseconds, rounded down: waits of 10 and 15 give 12.
    return m_nLatencyCount == 0 ? 0 : m_nLatencySum / m_nLatencyCount;
}

unsigned long CFileOpStats::GetFilteredStats(StatsFilter filter)
{
    std::lock_guard lock(m_requestsLock);
    const auto found = m_mapFiltered.find(filter);
    // Looked up with find, so asking for a counter that was never fed adds no entry.
    return found == m_mapFiltered.end() ? 0 : found->second;
}

void CFileOpStats::ResetFilteredStats()
{
    std::lock_guard lock(m_requestsLock);
    m_mapFiltered.clear();
}
}  // namespace Library
