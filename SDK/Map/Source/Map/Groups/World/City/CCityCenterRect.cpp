/*
 * Reads the city centres of one tile in the background, turns them into records and offers those
 * due at the present camera height as labels. ProcessCityCenters starts the read and, in a later
 * call, merges what was delivered, within a limit shared by the tiles of a frame. VisibleViews
 * then builds label views once per map view; they point into the record vector and the settings
 * table, so neither may reallocate while the views exist. Workers only read; state and records
 * change on the engine executor.
 */
#include "Map/Source/Map/Groups/World/City/CCityCenterRect.h"

#include "Map/Source/Map/Groups/World/City/CameraHeight.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/CCityCenterRectManager.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenter.h"
#include "Root/Source/Log/Log.h"

#include <exception>

namespace Map
{
namespace
{
// The tile data of the read's tile, stamped as used; null when the cache holds none or the read is no longer
// wanted.
CCityCenterRect* WantingData(const CityCenterLoadContext& load, const CCityCenterRectManager& rects)
{
    return WantedTileData<CCityCenterRect>(rects, load.m_pTile->GetId(), load.m_bValid);
}
}  // namespace

CCityCenterRect::~CCityCenterRect()
{
    // The views hold plain pointers to the records, so they are dropped first.
    m_Views.clear();
    m_vecCityCenters.clear();
}

void CCityCenterRect::ProcessCityCenters(std::shared_ptr<MapReader::ICityCenterTile> tile, size_t& merged,
                                         const CityCenterLoading& loading)
{
    DropEndedLoads();
    // State 2 says only that the centres were delivered. They wait in the pending list until a
    // call finds the frame's limit not yet reached; otherwise the tile tries again at its next
    // visit.
    if (m_nState == 2)
    {
        if (!m_vecPending.empty() && merged < kMergesPerFrame)
        {
            Merge(*m_vecPending.back());
            ++merged;
            UpdateSizes();
            // Only the newest read was merged; clearing the list drops older ones and keeps the
            // same centres from being appended twice.
            m_vecPending.clear();
        }
        return;
    }
    if (m_nState != 0)
        return;
    auto load = std::make_shared<CityCenterLoadContext>();
    load->m_pTile = std::move(tile);
    // Set before the task starts, so that later calls return early while the read runs.
    m_nState = 1;
    m_vecRunning.push_back(load);
    Library::Async("ReadCityCenters", loading.workers, [load, loading] { Read(load, loading); });
}

void CCityCenterRect::Read(const std::shared_ptr<CityCenterLoadContext>& load, const CityCenterLoading& loading)
{
    // Shared by both ways a read can fail: GetData throwing at once, and its future failing later.
    const auto failed = [load, loading](std::exception_ptr failure)
    {
        CCityCenterRect* data = WantingData(*load, loading.rects);
        if (data != nullptr && data->CountFailedRead())
            MORVA_LOG(Error) << "Failed to load city centers rect: " << load->m_pTile->GetArea() << " ("
                             << Library::ErrorText(failure) << ")";
    };
    Library::CFuture<MapReader::ICityCenterTile::Enumerator> centres;
    try
    {
        centres = load->m_pTile->GetData();
    }
    catch (...)
    {
        // The exception was caught on a worker, but the failure has to be counted on the engine
        // thread, where the tile data may be touched. current_exception keeps it alive beyond the
        // catch block.
        Library::Async("FailCityCenters", loading.engine,
                       [failed, failure = std::current_exception()] { failed(failure); });
        return;
    }
    centres
        .Then(
            "DeliverCityCenters",
            [load, loading](Library::CFuture<MapReader::ICityCenterTile::Enumerator> done)
            {
                // Looked up by tile id because the cache may have dropped the tile data during the
                // read; the result is then discarded.
                CCityCenterRect* data = WantingData(*load, loading.rects);
                if (data == nullptr)
                    return;
                load->m_pCityCenters = done.GetValue();
                data->m_vecPending.push_back(load);
                data->m_nState = 2;
            },
            loading.engine)
        .OnFailure("FailCityCenters", failed, loading.engine);
}

void CCityCenterRect::Merge(CityCenterLoadContext& load)
{
    if (!load.m_pCityCenters)
        return;
    // Uses the enumerator up without rewinding it, so a load yields its records only once.
    for (MapReader::ICityCenter::Ptr centre = load.m_pCityCenters->GetNext(); centre;
         centre = load.m_pCityCenters->GetNext())
    {
        const MapReader::ECityCentersType type = centre->GetCityType();
        // A record of no known type or without a name would give no label.
        if (type == MapReader::ECityCentersType::UnknownType || type >= MapReader::ECityCentersType::_Last ||
            centre->GetName().IsEmpty())
            continue;
        // The type becomes an index into the settings table in VisibleViews; the filter above
        // keeps it below _Last and so inside that table.
        m_vecCityCenters.emplace_back(centre->GetPosition(), type, centre->GetName(), centre->GetId());
    }
}

void CCityCenterRect::VisibleViews(CCollectionsGroup& collections, const std::vector<CityCenterTypeSettings>& settings,
                                   const Library::LONGRECT& area)
{
    const C3DMapView& view = *collections.GetView();
    const float height = CameraHeightKm(view);
    Library::LONGRECT around = area;
    // The area is scaled by two, so a place need not lie inside the visible area to have its label
    // offered.
    around.Scale(2.0f);
    std::vector<CCityCenterView>& views = m_Views[static_cast<int>(view.GetViewId())].m_vecViews;
    // Empty either because this map view asks for the first time or because nothing has been
    // merged yet; in the second case the next frame tries again.
    if (views.empty())
    {
        views.reserve(m_vecCityCenters.size());
        for (const CCityCenterData& data : m_vecCityCenters)
            views.emplace_back(&settings[static_cast<size_t>(data.m_eCityType)], &data);
        UpdateSizes();
        if (views.empty())
            return;
    }
    for (CCityCenterView& label : views)
    {
        const Library::LONGPOSITION& position = label.GetData().m_SurfacePosition.GetPosition();
        const CityCenterTypeSettings& type = settings[static_cast<size_t>(label.GetData().m_eCityType)];
        // The comparison is strict: a type with mGroundVis 50 is offered at a height of 49.9 km
        // but not at 50. The settings are read anew in each call, so a changed skin takes effect
        // without new views.
        if (type.m_Config.mGroundVis > height && around.IsPointInside(position.lX, position.lY))
            collections.AddCollectionDraw(&label, position, type.m_eCollectionGroup, type.m_Config.mPriority);
    }
}

int32_t CCityCenterRect::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    // Counts reserved room, not used entries: three records in a vector with room for four count
    // as four.
    size_t bytes = sizeof(*this) + m_vecCityCenters.capacity() * sizeof(CCityCenterData);
    for (const auto& [id, perView] : m_Views)
        bytes += perView.m_vecViews.capacity() * sizeof(CCityCenterView);
    return static_cast<int32_t>(static_cast<uint32_t>(bytes));
}
}  // namespace Map
