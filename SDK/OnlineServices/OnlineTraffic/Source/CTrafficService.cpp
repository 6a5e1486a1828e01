#include "OnlineServices/OnlineTraffic/Source/CTrafficService.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "OnlineServices/OnlineTraffic/Source/CTrafficDownloader.h"
#include "OnlineServices/OnlineTraffic/Source/Clustering/CDefaultGridClusterer.h"
#include "OnlineServices/OnlineTraffic/Source/TrafficDataEnvelope.h"
#include "OnlineServices/OnlineTraffic/Source/TrafficUrlsReply.h"
#include "PAL/Device/CLowDevice.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"
#include "Traffic/Source/Parser/TrafficParser.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Online
{
namespace
{
using TileFuture = Library::CFuture<Traffic::TileTrafficData>;
}  // namespace

// Read on the worker pool, never changed after construction.
struct CTrafficService::Readers
{
    Traffic::CTrafficParser m_parser;
    CTrafficServiceSettings m_settings;
};

CTrafficService::CTrafficService(const OnlineTrafficScheduling& scheduling)
    : CTrafficService(scheduling, CTrafficServiceSettings::Load(), &CLowTime::TimeGetTickApp)
{
}

CTrafficService::CTrafficService(const OnlineTrafficScheduling& scheduling, const CTrafficServiceSettings& settings,
                                 TickClock clock)
    : m_scheduling(scheduling), m_clock(std::move(clock)), m_strDeviceId(CLowDevice::DeviceGetId(CLowDevice::IdDevice)),
      m_pClusterer(std::make_unique<CDefaultGridClusterer>("1", 1.0, 1)),
      m_pDownloader(std::make_shared<CTrafficDownloader>()),
      m_pReaders(std::make_shared<Readers>(Readers{Traffic::CTrafficParser(), settings})),
      m_pDropped(std::make_shared<TrafficDropCounts>()), m_pTrafficAvailable(std::make_shared<std::atomic<bool>>(false))
{
}

CTrafficService::~CTrafficService() = default;

Library::CFuture<CTrafficService::Tiles> CTrafficService::UpdateTraffic(const Library::LONGPOSITION& pos)
{
    std::vector<int> cells;
    m_pClusterer->ClusterPosition(pos, cells);
    return UpdateTraffic(cells);
}

Library::CFuture<CTrafficService::Tiles> CTrafficService::UpdateTraffic(const Library::LONGRECT& rect)
{
    if (rect.lLeft > rect.lRight || rect.lBottom > rect.lTop)
        return Library::MakeReadyFuture(Tiles());
    std::vector<int> cells;
    m_pClusterer->ClusterRectangle(rect, cells);
    return UpdateTraffic(cells);
}

Library::CFuture<CTrafficService::Tiles> CTrafficService::UpdateTraffic(const std::shared_ptr<Routing::IRoute>& route)
{
    std::vector<int> cells;
    m_pClusterer->ClusterRoute(route, cells);
    return UpdateTraffic(cells, EFailedCells::AskAgain);
}

Library::CFuture<CTrafficService::Tiles> CTrafficService::UpdateTraffic(std::vector<int>& cells, EFailedCells failed)
{
    FilterAndCacheRequestedCellRefs(cells, failed);
    if (cells.empty())
        return Library::MakeReadyFuture(Tiles());

    // The continuations hold the downloader weakly: the last share of an HTTP client must not go on a pool thread.
    const std::weak_ptr<CTrafficDownloader> weakDownloader = m_pDownloader;
    const std::shared_ptr<const Readers> readers = m_pReaders;
    const std::shared_ptr<TrafficDropCounts> dropped = m_pDropped;
    // The executors outlive the service, whose continuations may run after it went.
    Library::IExecutor* const pool = &m_scheduling.pool;
    Library::IExecutor* const engine = &m_scheduling.engine;
    const auto download = [weakDownloader, readers, dropped, pool](const Root::CString& url)
    {
        const std::shared_ptr<CTrafficDownloader> downloader = weakDownloader.lock();
        if (!downloader)
            throw Library::CFutureError(Library::EFutureError::BrokenPromise);
        return downloader->DownloadTraffic(url).Then(
            "ReadTrafficTile",
            [readers, dropped](Library::CFuture<std::vector<unsigned char>> reply)
            { return ReadTrafficTile(reply.GetValue(), readers->m_parser, *dropped); },
            *pool);
    };
    return DownloadTrafficUrls(cells)
        .Then(
            "DownloadTrafficFiles",
            [download, engine](Library::CFuture<std::vector<Root::CString>> urls)
            {
                // Each download past the first few starts when the one kMaxParallelDownloads before it has ended.
                const std::vector<Root::CString> addresses = urls.GetValue();
                std::vector<TileFuture> tiles;
                for (const Root::CString& url : addresses)
                {
                    if (tiles.size() < kMaxParallelDownloads)
                        tiles.push_back(download(url));
                    else
                        tiles.push_back(tiles[tiles.size() - kMaxParallelDownloads].Then(
                            "DownloadTrafficFile", [download, url](TileFuture) { return download(url); }, *engine));
                }
                return Library::WhenAll(tiles.begin(), tiles.end());
            },
            m_scheduling.engine)
        .Then(
            "CollectTrafficTiles",
            [](Library::CFuture<std::vector<TileFuture>> all)
            {
                Tiles tiles;
                for (TileFuture& tile : all.GetValue())
                    tiles.push_back(tile.GetValue());
                return tiles;
            },
            m_scheduling.pool)
        .OnFailure(
            "MarkFailedTrafficCells",
            // A failed update is no traffic of its cells: a later update that asks again does not take them as
            // answered. Cells asked for anew meanwhile have another expiry and keep it.
            [expiry = m_pCellExpiry, cells, until = m_pCellExpiry->at(cells.front()).expiry](
                std::exception_ptr failure) -> Tiles
            {
                for (const int cell : cells)
                    if (const auto entry = expiry->find(cell); entry != expiry->end() && entry->second.expiry == until)
                        entry->second.failed = true;
                std::rethrow_exception(failure);
            },
            m_scheduling.engine);
}

void CTrafficService::ResetService()
{
    RemoveCachedCellRefs(false);
}

void CTrafficService::RemoveCachedCellRefs(bool expiredOnly)
{
    if (!expiredOnly)
    {
        m_pCellExpiry->clear();
        return;
    }
    // Compared as a signed distance: the tick wraps after 49.7 days, and a cell cached just before the wrap
    // would otherwise count as expired at once.
    const uint32_t now = m_clock();
    std::erase_if(*m_pCellExpiry,
                  [now](const auto& entry) { return static_cast<int32_t>(entry.second.expiry - now) <= 0; });
}

void CTrafficService::FilterAndCacheRequestedCellRefs(std::vector<int>& cells, EFailedCells failed)
{
    RemoveCachedCellRefs(true);
    std::erase_if(cells,
                  [this, failed](int cell)
                  {
                      const auto entry = m_pCellExpiry->find(cell);
                      return entry != m_pCellExpiry->end() &&
                             !(failed == EFailedCells::AskAgain && entry->second.failed);
                  });
    const uint32_t expiry = m_clock() + kCellLifetimeMs;
    for (const int cell : cells)
        (*m_pCellExpiry)[cell] = CellRequest{expiry, false};
}

bool CTrafficService::TrafficAvailable() const
{
    return m_pTrafficAvailable->load();
}

const TrafficDropCounts& CTrafficService::Dropped() const
{
    return *m_pDropped;
}

Library::CFuture<std::vector<Root::CString>> CTrafficService::DownloadTrafficUrls(const std::vector<int>& cells)
{
    const std::shared_ptr<const Readers> readers = m_pReaders;
    const std::shared_ptr<std::atomic<bool>> available = m_pTrafficAvailable;
    const std::shared_ptr<TrafficDropCounts> dropped = m_pDropped;
    return m_pDownloader
        ->DownloadTrafficUrls(readers->m_settings.TrafficUrl(), m_strDeviceId, m_pClusterer->Name(),
                              TRAFFIC_SERVICE_VERSION, cells)
        .Then(
            "ReadTrafficUrls",
            [readers, available, dropped](Library::CFuture<std::vector<unsigned char>> reply)
            {
                TrafficUrlsReply parsed = ParseTrafficUrlsResponse(reply.GetValue());
                available->store(parsed.m_bTrafficAvailable);
                std::vector<Root::CString> accepted;
                for (Root::CString& url : parsed.m_urls)
                {
                    if (url.IsEmpty())
                        continue;
                    if (readers->m_settings.AcceptsFileUrl(url))
                        accepted.push_back(std::move(url));
                    else
                    {
                        ++dropped->m_nRefusedAddresses;
                        MORVA_LOG(Warn) << "Refusing a traffic file address that is not the traffic server's";
                    }
                }
                return accepted;
            },
            m_scheduling.pool);
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::CTrafficService, Root::CBaseObject)
END_REGISTER_CLASS()
