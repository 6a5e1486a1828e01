#pragma once

// The mobile speed cameras by grid cell: 0.3-degree cells whose edges lie on multiples of 30000 (1e-5 degree
// units). A query downloads each cell it touches that was not asked for within the update interval (or whose
// download failed), and answers from the cells once those downloads have ended; each cell's cameras are kept for
// twice the interval (at least 300 s) after they arrive. A cell whose cameras changed, or that lapsed, is
// announced. Times are the application tick (CLowTime::TimeGetTickApp), so the engine's clock drives them; they are
// compared across its wrap.
//
//   auto cells = Online::CIncidentCells::Create(300, [&](const Library::LONGRECT& cell) { return Download(cell); },
//                                               [&](const Library::LONGRECT& cell) { Announce(cell); });
//   cells->GetSpeedCameras(visibleArea).Then(show, Library::InlineExecutor());

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/SpeedCams/ISpeedCamerasProvider.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Library
{
template <class T> class CacheFutureDataShared;
struct CVoid;
}  // namespace Library

namespace Online
{
class CIncidentCells : public std::enable_shared_from_this<CIncidentCells>
{
public:
    using Cameras = MapReader::ISpeedCamerasProvider::Cameras;
    // Starts the download of one cell; may run under the cells' request lock, so it must not call back.
    using Download = std::function<Library::CFuture<Cameras>(const Library::LONGRECT& cell)>;
    // A cell whose cameras changed; called with no lock held.
    using Changed = std::function<void(const Library::LONGRECT& cell)>;

    static constexpr int32_t kCellSize = 30000;
    // The most cells one query downloads (2.4 degrees square); a larger area is answered from the cache alone.
    static constexpr size_t kMaxQueryCells = 64;

    static std::shared_ptr<CIncidentCells> Create(int32_t updateIntervalSec, Download download, Changed changed);
    ~CIncidentCells();

    // The cells of the area, north row first and west to east; none when an edge is the wrong way round or the area
    // has more than kMaxQueryCells.
    static std::vector<Library::LONGRECT> CellsOf(const Library::LONGRECT& area);
    // The west edge in the high 32 bits, the north edge sign-extended added to it: distinct for distinct cells.
    static uint64_t GetUniqueId(const Library::LONGRECT& cell);

    // Never fails and never waits for the network: a failed cell leaves only what is cached.
    Library::CFuture<Cameras> GetSpeedCameras(const Library::LONGRECT& area);
    // The cached cameras inside the area, borders included; a camera two cells hold is listed twice.
    Cameras GetDownloadedCameras(const Library::LONGRECT& area) const;
    // A copy of the first cached camera of that id, or null.
    std::shared_ptr<MapReader::CSpeedCamera> GetSpeedCamera(const MapReader::CObjectId& id) const;

    // Forgets the requests whose lifetime ended, in any state: the next query of such a cell downloads it again.
    void RemoveCachedCellRefs();
    // Drops the cameras whose lifetime ended and announces their cells.
    void RemoveExpiredTiles();

private:
    using Slot = Library::CacheFutureDataShared<Library::CVoid>;
    struct RequestEntry
    {
        uint32_t expiryTick = 0;
        std::shared_ptr<Slot> slot;
    };
    struct CameraEntry
    {
        Library::LONGRECT cell;
        uint32_t expiryTick = 0;
        Cameras cameras;
    };

    CIncidentCells(int32_t updateIntervalSec, Download download, Changed changed);
    Library::CFuture<Library::CVoid> StartCell(const Library::LONGRECT& cell, RequestEntry& entry);
    // Keeps a downloaded list; true when it differs from the one before.
    bool Store(const Library::LONGRECT& cell, Cameras cameras);

    const uint32_t m_nRequestLifetimeMs;
    const uint32_t m_nCameraLifetimeMs;
    const Download m_download;
    const Changed m_changed;
    std::mutex m_requestMutex;
    std::unordered_map<uint64_t, RequestEntry> m_requests;
    mutable std::mutex m_dataMutex;
    std::unordered_map<uint64_t, CameraEntry> m_cameras;
};
}  // namespace Online
