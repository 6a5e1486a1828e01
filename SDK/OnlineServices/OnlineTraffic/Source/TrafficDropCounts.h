#pragma once

#include <atomic>
#include <cstddef>

namespace Online
{
// What the readers of the traffic server's replies left out, counted across every update; read from any thread.
struct TrafficDropCounts
{
    std::atomic<size_t> m_nRefusedAddresses{0};  // file addresses that lead elsewhere than the traffic server
    std::atomic<size_t> m_nUnreadableFiles{0};   // traffic replies whose envelope or stream is bad
    std::atomic<size_t> m_nDroppedRecords{0};    // records and chunks of the traffic data the parser dropped
};
}  // namespace Online
