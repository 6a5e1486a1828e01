#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace Library
{
// Diagnostics of online map streaming: chunks requested and received, by kind of map data and by the map
// view's level of detail, the peak of pending requests and the mean request latency. Cheap enough to be fed
// on every chunk; it changes nothing in the engine.
//
//   Library::CFileOpStats& stats = Root::CSingleton<Library::CFileOpStats>::ref();
//   stats.AddRequested({"cze.lv1", 12});
//   ...
//   stats.AddRecieved({"cze.lv1", 12}, bytes);
//   stats.GetFilteredStats(Library::CFileOpStats::TotalBytes);
class CFileOpStats
{
public:
    // One chunk of a streamed map file: the file's name ("cze.lv1") and the chunk's index.
    struct TChunk
    {
        std::string m_strFile;
        int32_t m_nIndex = 0;

        auto operator<=>(const TChunk&) const = default;
    };

    // Counters of received chunks, a chunk count and a byte count each.
    enum StatsFilter : uint32_t
    {
        RoadsChunks = 0,
        RoadsBytes = 1,
        GraphChunks = 2,
        GraphBytes = 3,
        AreasChunks = 4,
        AreasBytes = 5,
        PoisChunks = 6,
        PoisBytes = 7,
        OtherChunks = 8,
        OtherBytes = 9,
        TotalChunks = 10,
        TotalBytes = 11,
        Level0Chunks = 12,  // received while the level of detail was 0
        Level0Bytes = 13,
        Level1Chunks = 14,
        Level1Bytes = 15,
        Level2Chunks = 16,
        Level2Bytes = 17,
        Level3Chunks = 18,
        Level3Bytes = 19,
    };

    void AddRequested(const TChunk& chunk);
    void AddRecieved(const TChunk& chunk, unsigned long size);
    void AddRead(const std::pair<std::string, int>& read);
    // Fed from the engine thread only.
    void SetNumOfPendingRequests(unsigned long pending);

    unsigned long GetNumOfChunksRequested();
    unsigned long GetNumOfChunksRead();
    unsigned long GetNumOfPendingRequests() const { return m_nPending.load(); }
    unsigned long GetPendingRequestsPeak() const { return m_nPendingPeak.load(); }
    // Mean milliseconds from request to receipt; 0 before the first receipt.
    unsigned long GetLatency();
    unsigned long GetFilteredStats(StatsFilter filter);
    // Only the counters above; requests, reads, latency and pending values stay.
    void ResetFilteredStats();

private:
    // Wall-clock milliseconds of the latest request of each chunk.
    std::map<TChunk, int64_t> m_mapRequested;
    std::map<StatsFilter, unsigned long> m_mapFiltered;
    std::set<std::pair<std::string, int>> m_setRead;
    std::atomic<unsigned long> m_nPending{0};
    std::atomic<unsigned long> m_nPendingPeak{0};
    unsigned long m_nLatencyCount = 0;
    unsigned long m_nLatencySum = 0;
    // Guards the requests, the counters and the latency.
    std::mutex m_requestsLock;
    std::mutex m_readsLock;
};
}  // namespace Library
