#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionBuckets.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Groups/World/Collections/CollectionDrawPosition.h"
#include "Map/Source/Map/Groups/World/Collections/CollectionStats.h"
#include "Map/Source/Map/Groups/World/Collections/ECollectionGroup.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <memory>
#include <vector>

namespace Map
{
// The label collection group: the map layer that decides once per frame which labels appear and in which order they
// claim screen space. The label layers hand it one draw request per candidate label during their own update; it
// keeps at most 16 geo-anchored requests per cell of a 12 x 12 geographic grid, sorts everything by collection
// group, priority and position, and lets each request place its rectangles in the view's label region 0 and draw
// itself, first come, first served. A request not admitted is handed back at once with bDraw false, so that it fades
// out. It is second to last of a view's layers, after every label layer.
//
//   collections.AddCollectionDraw(&poiView, poi.m_Position, Map::ECollectionGroup::Poi, poiType.m_nPriority);
//   collections.AddScreenDraw(&countryView, Map::ECollectionGroup::Country, 0);
//
// A caller keeps every request alive and unchanged until the group's Update of the same frame has returned; the
// group never frees one. Engine thread only.
class CCollectionsGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CCollectionsGroup)

public:
    CCollectionsGroup() = default;
    ~CCollectionsGroup() override;
    CCollectionsGroup(const CCollectionsGroup&) = delete;
    CCollectionsGroup& operator=(const CCollectionsGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Takes the label region (key 0, as the first to ask) and reserves the obstacle region (key 1).
    void Init() override;
    // Resets the statistics and lays the frame's grid over the visible area.
    void PrepareData(const MapReader::Lod& lod, const MapReader::Lod& preferred) override;
    // Places the frame's requests in order and invalidates the grid.
    void Update(float frameTime) override;
    // "Collection groups", over this layer's statistics.
    void RegisterGuiObjects(Renderer::CGui& gui) override;

    // A null draw is ignored.
    void AddCollectionDraw(CCollectionDraw* draw, const Library::LONGPOSITION& position, ECollectionGroup group,
                           int priority);
    void AddScreenDraw(CCollectionDraw* draw, ECollectionGroup group, int priority);

    // The label collection group of the map view drawing now (C3DMapView::ms_pCurrentView), or null.
    static CCollectionsGroup* OfCurrentView();

    const CollectionStats& GetStats() const { return m_Stats; }
    const Library::LONGRECT& GetGridRect() const { return m_GridRect; }

    static EProcessingMode ms_eProcessingMode;

private:
    void HandBack(CCollectionDraw* draw);
    Library::LONGRECT ComputeGridRect(const MapReader::Lod& lod) const;

    std::unique_ptr<IRegionHandle> m_pRegionHandle;
    std::unique_ptr<IRegionHandle> m_pSpareRegionHandle;
    CRegionKey m_RegionKey{};
    CCollectionBuckets m_Buckets;
    std::vector<CDrawPosition> m_vecDrawList;
    Library::LONGRECT m_GridRect = Library::LONGRECT::Invalid;
    CollectionStats m_Stats;
};
}  // namespace Map
