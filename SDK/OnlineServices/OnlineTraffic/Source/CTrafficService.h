#pragma once

// The client of the online traffic server. Given a position, a rectangle or a route it finds the grid cells that
// cover it, leaves out the cells asked for in the last 90 s (a route's cells whose update failed are asked for
// again), asks the server for the traffic files of the others, fetches them, unpacks and parses each into one
// traffic tile, and answers with the tiles in the order of the server's file list. At most kMaxParallelDownloads files are handed to the downloader at a time, so a list of
// thousands of files does not queue thousands of requests. Called on the engine thread; the replies are read
// on the worker pool of the scheduling it is made with, the downloads started on its engine thread.
//
//   Online::CTrafficService service({engine.Dispatcher(), engine.CommonPool()});
//   service.UpdateTraffic(position).Then("Decode", [](auto tiles) { ... tiles.GetValue() ... }, pool);
//
// A failed exchange fails the whole update ("Traffic request timout", or "broken_promise" for a request the
// session's gate refused); a reply that names no files, or a file that cannot be unpacked, is no failure: no
// tiles, or an empty tile (tile 0, no country, no records).

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "OnlineServices/OnlineTraffic/Source/CTrafficServiceSettings.h"
#include "OnlineServices/OnlineTraffic/Source/OnlineTrafficScheduling.h"
#include "OnlineServices/OnlineTraffic/Source/TrafficDropCounts.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/String/CString.h"
#include "Traffic/Source/Struct/TrafficData.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Traffic
{
class CTrafficParser;
}  // namespace Traffic

namespace Online
{
class CGridClustererBase;
class CTrafficDownloader;

// The protocol version every request names.
inline constexpr const char* TRAFFIC_SERVICE_VERSION = "4";

class CTrafficService : public Root::CBaseObject
{
    DECLARE_CLASS(Online::CTrafficService)

public:
    using Tiles = std::vector<Traffic::TileTrafficData>;
    // Milliseconds of run time, unsigned 32-bit.
    using TickClock = std::function<uint32_t()>;

    static constexpr uint32_t kCellLifetimeMs = 90000;
    static constexpr size_t kMaxParallelDownloads = 4;

    // With the stored settings and the run-time tick.
    explicit CTrafficService(const OnlineTrafficScheduling& scheduling);
    CTrafficService(const OnlineTrafficScheduling& scheduling, const CTrafficServiceSettings& settings,
                    TickClock clock);
    ~CTrafficService() override;

    // The cells within 50 000 m of pos on every side; none (a ready empty list) for an invalid position.
    Library::CFuture<Tiles> UpdateTraffic(const Library::LONGPOSITION& pos);
    // A ready empty list for a rectangle with left > right or bottom > top.
    Library::CFuture<Tiles> UpdateTraffic(const Library::LONGRECT& rect);
    // Cells that failed are asked for again.
    Library::CFuture<Tiles> UpdateTraffic(const std::shared_ptr<Routing::IRoute>& route);
    // Whether cells whose update failed in the last 90 s are asked for again: a route's traffic, which an application
    // asked for, is; the traffic around the vehicle waits, so a failing server is not asked again at every fix.
    enum class EFailedCells
    {
        Wait,
        AskAgain
    };

    // The cells are filtered in place; a ready empty list when none is left, and then nothing is sent.
    Library::CFuture<Tiles> UpdateTraffic(std::vector<int>& cells, EFailedCells failed = EFailedCells::Wait);

    // Forgets every cell asked for, so each is asked for anew.
    void ResetService();
    // false: forgets every cell; true: only those whose 90 s have passed.
    void RemoveCachedCellRefs(bool expiredOnly);
    // Drops the cells asked for in the last 90 s from cells (but for failed ones to ask again) and enters the rest
    // with a new expiry; an update that fails marks its cells failed.
    void FilterAndCacheRequestedCellRefs(std::vector<int>& cells, EFailedCells failed = EFailedCells::Wait);

    // Whether the last reply of the server offered traffic.
    bool TrafficAvailable() const;
    // What the replies of every update so far left out.
    const TrafficDropCounts& Dropped() const;

private:
    struct Readers;

    // The accepted addresses of the cells' traffic files.
    Library::CFuture<std::vector<Root::CString>> DownloadTrafficUrls(const std::vector<int>& cells);

    struct CellRequest
    {
        uint32_t expiry;
        bool failed;
    };
    using CellExpiry = std::unordered_map<int, CellRequest>;

    const OnlineTrafficScheduling m_scheduling;
    // On the engine thread; shared with the updates, which mark their cells when they fail.
    std::shared_ptr<CellExpiry> m_pCellExpiry = std::make_shared<CellExpiry>();
    TickClock m_clock;
    Root::CString m_strDeviceId;
    std::unique_ptr<CGridClustererBase> m_pClusterer;
    std::shared_ptr<CTrafficDownloader> m_pDownloader;
    // What the worker pool reads replies with; lives as long as the last reply being read.
    std::shared_ptr<const Readers> m_pReaders;
    std::shared_ptr<TrafficDropCounts> m_pDropped;
    std::shared_ptr<std::atomic<bool>> m_pTrafficAvailable;
};
}  // namespace Online
