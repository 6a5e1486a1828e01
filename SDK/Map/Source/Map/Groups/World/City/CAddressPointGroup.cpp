/*
 * Feeds house number labels to the current view's collections group, which receives them instead
 * of draw calls from this layer. Each pass finds the address point tiles of the visible area,
 * takes their data from the view's cache, lets it load, and hands over the labels close enough to
 * the camera. Init must run before Update because the tile reader is created there. The labels
 * call back into this layer for text style and padding.
 */
#include "Map/Source/Map/Groups/World/City/CAddressPointGroup.h"

#include "Map/Source/Map/Groups/World/City/CAddressPointRectangleData.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Utils/Tiles/TilesOfArea.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include <cstdint>

namespace Map
{
Renderer::CGeometryGroup::EProcessingMode CAddressPointGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CAddressPointGroup::~CAddressPointGroup()
{
    // Inside a destructor the call reaches this class's own version.
    Clear();
}

void CAddressPointGroup::Init()
{
    m_TileReader = std::make_unique<TileReader>(kCellCapacity, kCellSize, kCellSize, m_pMapView->GetMapSignals());
    m_resConfig = Library::ResPtr<CAddressPointConfig>(
        m_pMapView->GetSkinManager().Get(Root::CString("map/addresspoints/config")));
}

void CAddressPointGroup::Clear()
{
    // The layer may be destroyed without ever having been attached to a view, and then there is no
    // cache to empty.
    if (m_pMapView != nullptr)
        m_pMapView->GetPointTiles().addressPoints.ClearAllHolders();
}

Library::ResPtr<Library::CTextStyle> CAddressPointGroup::GetTextStyle() const
{
    const CAddressPointConfig* config = m_resConfig.Get();
    // Without the configuration an empty handle is returned; the labels then find no font and draw
    // nothing.
    return config != nullptr ? config->GetTextStyle() : Library::ResPtr<Library::CTextStyle>();
}

Library::CSize CAddressPointGroup::GetTextPadding() const
{
    const CAddressPointConfig* config = m_resConfig.Get();
    if (config == nullptr)
        return Library::CSize{0, 0};
    return Library::CSize{static_cast<int32_t>(config->GetTextPadding().cx),
                          static_cast<int32_t>(config->GetTextPadding().cy)};
}

std::vector<std::shared_ptr<MapReader::IAddressPointTile>> CAddressPointGroup::TilesOf(const Library::LONGRECT& area)
{
    MapReader::ISDKMapReader& maps = m_pMapView->GetMapReader();
    // The cell reader remembers cells between frames, so the map reader is passed as a callback
    // for the cells it lacks.
    return TilesOfArea(*m_TileReader, area, MapReader::Lod::FromNew(0),
                       [&maps](const Library::LONGRECT& cell, const MapReader::Lod& level)
                       { return maps.GetAddressPoints(cell, level); });
}

bool CAddressPointGroup::FollowsALongRoute() const
{
    // A freely moved camera is not following, whatever route is active, so the house numbers stay
    // on.
    if (m_pMapView->GetViewCamera().GetMovementMode() == CameraMovementMode::Free)
        return false;
    const std::shared_ptr<Routing::CRouteTrace> trace = m_pMapView->GetPositionModule().GetCurrentRouteTrace();
    // No trace counts as no route. The comparison is strict: with exactly kFollowedRouteLeft
    // remaining, the numbers are shown again, which brings them back for the approach to the
    // destination.
    return trace && trace->GetDistanceToEnd() > kFollowedRouteLeft;
}

void CAddressPointGroup::Update(float /*frameTime*/)
{
    CCollectionsGroup* collections = CCollectionsGroup::OfCurrentView();
    if (collections == nullptr)
        return;
    const Library::LONGRECT area = GetVisibleArea();
    // Checked before any tile is requested, so no reads are started while the layer shows nothing.
    if (!area.IsValid() || !IsLod(0) || FollowsALongRoute())
        return;
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    PointTileCaches& caches = m_pMapView->GetPointTiles();
    const AddressPointLoading loading{caches.addressPoints, caches.workers, m_pMapView->GetDispatcher()};
    for (const std::shared_ptr<MapReader::IAddressPointTile>& tile : TilesOf(area))
    {
        // Tiles are tested as a whole first; this avoids creating cache entries and starting reads
        // for tiles out of range.
        if (!IsAreaVisible(tile->GetArea(), proximity, nullptr))
            continue;
        auto* data = CachedTileData<CAddressPointRectangleData>(caches.addressPoints, tile->GetId());
        // Without a data object the tile is skipped for this frame and not reported to
        // m_DataState.
        if (data == nullptr)
            continue;
        // Called on every pass, before the readiness test, so that the state reported below
        // reflects this step.
        data->LoadData(tile, loading);
        m_DataState.AddResource(/*pending=*/!data->HasDataReady());
        // The loop variable must stay a reference: the collections group is given the label's
        // address, and a copy would be gone after the iteration. The label also keeps its fade
        // state from frame to frame. A tile at the edge of the range can contribute just some of
        // its labels.
        for (CAddressPointCollection& label : data->GetAddressPoints(*this))
            if (proximity.IsVisible(label.GetAddressPointPosition()))
                collections->AddCollectionDraw(&label, label.GetAddressPointPosition(), ECollectionGroup::HouseNumber,
                                               0);
    }
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CAddressPointGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
