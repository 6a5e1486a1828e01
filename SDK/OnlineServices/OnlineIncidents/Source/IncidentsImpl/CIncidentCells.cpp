#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CIncidentCells.h"

#include "Library/Source/Async/CVoid.h"
#include "Library/Source/Async/CacheFutureData.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/CGrid.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <utility>

namespace Online
{
namespace
{
// Whether a tick is reached, on the 32-bit tick that wraps every 49.7 days: expiries lie less than 24 days ahead.
bool Reached(uint32_t tick, uint32_t now)
{
    return static_cast<int32_t>(tick - now) <= 0;
}
}  // namespace

std::shared_ptr<CIncidentCells> CIncidentCells::Create(int32_t updateIntervalSec, Download download, Changed changed)
{
    return std::shared_ptr<CIncidentCells>(
        new CIncidentCells(updateIntervalSec, std::move(download), std::move(changed)));
}

CIncidentCells::CIncidentCells(int32_t updateIntervalSec, Download download, Changed changed)
    : m_nRequestLifetimeMs(static_cast<uint32_t>(updateIntervalSec) * 1000u),
      m_nCameraLifetimeMs(static_cast<uint32_t>(std::max(2 * updateIntervalSec, 300)) * 1000u),
      m_download(std::move(download)), m_changed(std::move(changed))
{
}

CIncidentCells::~CIncidentCells() = default;

std::vector<Library::LONGRECT> CIncidentCells::CellsOf(const Library::LONGRECT& area)
{
    std::vector<Library::LONGRECT> cells;
    Library::CGrid::ForEachCell(area, kCellSize, kCellSize,
                                [&cells](const Library::LONGRECT& cell)
                                {
                                    cells.push_back(cell);
                                    return cells.size() <= kMaxQueryCells;
                                });
    if (cells.size() > kMaxQueryCells)
        cells.clear();
    return cells;
}

uint64_t CIncidentCells::GetUniqueId(const Library::LONGRECT& cell)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(cell.lLeft)) << 32) +
           static_cast<uint64_t>(static_cast<int64_t>(cell.lTop));
}

Library::CFuture<CIncidentCells::Cameras> CIncidentCells::GetSpeedCameras(const Library::LONGRECT& area)
{
    const std::vector<Library::LONGRECT> cells = CellsOf(area);
    if (cells.empty())
    {
        if (area.IsValid())
            MORVA_LOG(Warn) << "Mobile speed cameras: an area of more than " << kMaxQueryCells
                            << " cells is answered from the cache alone";
        return Library::MakeReadyFuture(GetDownloadedCameras(area));
    }
    std::vector<Library::CFuture<Library::CVoid>> downloads;
    {
        std::lock_guard lock(m_requestMutex);
        for (const Library::LONGRECT& cell : cells)
        {
            RequestEntry& entry = m_requests[GetUniqueId(cell)];
            if (!entry.slot)
                entry.slot = Slot::Create();
            downloads.push_back(entry.slot->Get([this, &cell, &entry] { return StartCell(cell, entry); }));
        }
    }
    std::weak_ptr<CIncidentCells> weak = weak_from_this();
    return Library::WhenAll(downloads.begin(), downloads.end())
        .Then(
            "IncidentCells",
            [weak, area](Library::CFuture<std::vector<Library::CFuture<Library::CVoid>>>)
            {
                const std::shared_ptr<CIncidentCells> cells = weak.lock();
                return cells ? cells->GetDownloadedCameras(area) : Cameras();
            },
            Library::InlineExecutor());
}

// Under the request lock and the slot's own: the slot is empty, so this is the cell's only download.
Library::CFuture<Library::CVoid> CIncidentCells::StartCell(const Library::LONGRECT& cell, RequestEntry& entry)
{
    entry.expiryTick = CLowTime::TimeGetTickApp() + m_nRequestLifetimeMs;
    std::weak_ptr<CIncidentCells> weak = weak_from_this();
    return m_download(cell).Then(
        "IncidentCellStore",
        [weak, cell](Library::CFuture<Cameras> downloaded)
        {
            Cameras cameras = downloaded.GetValue();
            const std::shared_ptr<CIncidentCells> cells = weak.lock();
            if (cells && cells->Store(cell, std::move(cameras)))
                cells->m_changed(cell);
            return Library::CVoid();
        },
        Library::InlineExecutor());
}

bool CIncidentCells::Store(const Library::LONGRECT& cell, Cameras cameras)
{
    std::lock_guard lock(m_dataMutex);
    CameraEntry& entry = m_cameras[GetUniqueId(cell)];
    entry.cell = cell;
    const bool bChanged = entry.cameras != cameras;
    entry.expiryTick = CLowTime::TimeGetTickApp() + m_nCameraLifetimeMs;
    entry.cameras = std::move(cameras);
    return bChanged;
}

CIncidentCells::Cameras CIncidentCells::GetDownloadedCameras(const Library::LONGRECT& area) const
{
    Cameras inside;
    std::lock_guard lock(m_dataMutex);
    for (const auto& [id, entry] : m_cameras)
    {
        if (!entry.cell.Intersects(area))
            continue;
        std::copy_if(entry.cameras.begin(), entry.cameras.end(), std::back_inserter(inside),
                     [&area](const MapReader::CSpeedCamera& camera)
                     { return area.IsPointInside(camera.GetPosition().lX, camera.GetPosition().lY); });
    }
    return inside;
}

std::shared_ptr<MapReader::CSpeedCamera> CIncidentCells::GetSpeedCamera(const MapReader::CObjectId& id) const
{
    std::lock_guard lock(m_dataMutex);
    for (const auto& [cellId, entry] : m_cameras)
    {
        for (const MapReader::CSpeedCamera& camera : entry.cameras)
        {
            if (camera.GetObjectId() == id)
                return std::make_shared<MapReader::CSpeedCamera>(camera);
        }
    }
    return nullptr;
}

void CIncidentCells::RemoveCachedCellRefs()
{
    const uint32_t now = CLowTime::TimeGetTickApp();
    std::lock_guard lock(m_requestMutex);
    std::erase_if(m_requests, [now](const auto& request) { return Reached(request.second.expiryTick, now); });
}

void CIncidentCells::RemoveExpiredTiles()
{
    const uint32_t now = CLowTime::TimeGetTickApp();
    std::vector<Library::LONGRECT> lapsed;
    {
        std::lock_guard lock(m_dataMutex);
        for (auto entry = m_cameras.begin(); entry != m_cameras.end();)
        {
            if (Reached(entry->second.expiryTick, now))
            {
                lapsed.push_back(entry->second.cell);
                entry = m_cameras.erase(entry);
            }
            else
            {
                ++entry;
            }
        }
    }
    for (const Library::LONGRECT& cell : lapsed)
        m_changed(cell);
}
}  // namespace Online
