/*
 * Loads the cameras of one cell asynchronously and turns them into label views on demand.
 * LoadSpeedCams moves the state from 0 (unread) to 1 (awaited) and sends the query; its
 * continuation finds the cell again through the cache, stores the records and sets 2 (ready).
 * GetSpeedCams then builds the views for the asking map view. Both steps call UpdateSizes, because
 * GetSize counts records and views alike.
 */
#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamRectangleData.h"

#include "Map/Source/Map/Groups/World/PointTiles/CSpeedCamRectangleManager.h"
#include "Map/Source/Map/Groups/World/SpeedCams/CSpeedCamsGroup.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include <exception>
#include <utility>

namespace Map
{
namespace
{
using Cameras = std::vector<MapReader::CSpeedCamera>;

// The cell data that sent the query, stamped as used; null when the cache holds none under the cell's key or the
// answer is no longer wanted.
SpeedCamRectangleData* WantingData(const SpeedCamLoadContext& load, const CSpeedCamRectangleManager& rects)
{
    return WantedTileData<SpeedCamRectangleData>(rects, SpeedCamCellKey(load.m_Rect), load.m_bValid);
}
}  // namespace

SpeedCamRectangleData::~SpeedCamRectangleData()
{
    // The views refer to the records, so they go first.
    m_Views.clear();
    m_vecSpeedCams.clear();
}

bool SpeedCamRectangleData::LoadSpeedCams(const SpeedCamLoading& loading)
{
    // A nonzero state means a query is out or settled, so calling this each frame sends nothing
    // twice.
    if (m_nState != 0)
        return m_nState == 1;
    auto load = std::make_shared<SpeedCamLoadContext>();
    load->m_Rect = m_Rect;
    m_nState = 1;
    // Kept weakly, so that this data's end tells a late answer it is not wanted by data filed later under the key.
    m_vecRunning.push_back(load);
    CSpeedCamRectangleManager& rects = loading.rects;
    // The continuations capture the cache and the shared context instead of this, since the cell
    // may be gone before the answer comes; the cache itself has to outlive the query.
    loading.maps.GetSpeedCameras(m_Rect)
        .Then(
            "DeliverSpeedCams",
            [load, &rects](Library::CFuture<Cameras> done)
            {
                const Cameras cameras = done.GetValue();
                SpeedCamRectangleData* data = WantingData(*load, rects);
                if (data == nullptr)
                    return;
                for (const MapReader::CSpeedCamera& camera : cameras)
                    data->m_vecSpeedCams.emplace_back(camera.GetPosition(), camera.GetType(), camera.GetObjectId());
                data->m_vecRunning.clear();
                data->m_nState = 2;
                data->UpdateSizes();
            },
            loading.engine)
        .OnFailure(
            "FailSpeedCams",
            [load, &rects](std::exception_ptr)
            {
                if (SpeedCamRectangleData* data = WantingData(*load, rects))
                {
                    data->m_vecRunning.clear();
                    data->CountFailedRead();
                }
            },
            loading.engine);
    return m_nState == 1;
}

std::vector<SpeedCamView>& SpeedCamRectangleData::GetSpeedCams(const CSpeedCamsGroup& group)
{
    // A std::map keeps references to its values valid when another map view adds its own list.
    std::vector<SpeedCamView>& views = m_Views[static_cast<int>(group.GetView()->GetViewId())];
    // Without records an empty list is returned and nothing is marked as built, so the views still
    // get made once the answer arrives.
    if (!views.empty() || m_vecSpeedCams.empty())
        return views;
    views.reserve(m_vecSpeedCams.size());
    for (size_t i = 0; i < m_vecSpeedCams.size(); ++i)
        views.emplace_back(CVectorPtr<SpeedCamData>(m_vecSpeedCams, i),
                           group.GetSettings(m_vecSpeedCams[i].m_eRadarType));
    UpdateSizes();
    return views;
}

int32_t SpeedCamRectangleData::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    size_t bytes = m_vecSpeedCams.empty() ? 0 : m_vecSpeedCams.front().GetSize() * m_vecSpeedCams.size();
    // With 10 records seen by 2 map views, the total is 10 records, 2 ids and 20 views.
    for (const auto& [id, views] : m_Views)
    {
        bytes += sizeof(id);
        for (const SpeedCamView& view : views)
            bytes += view.GetSize();
    }
    return static_cast<int32_t>(static_cast<uint32_t>(bytes));
}
}  // namespace Map
