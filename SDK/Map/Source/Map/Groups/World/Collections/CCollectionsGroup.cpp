/*
 * Decides once per frame which label requests get to claim screen space. PrepareData empties the
 * state and lays the grid, the label layers then add their requests, and Update sorts the admitted
 * ones and lets each place and draw itself. Geo-anchored requests pass through the grid's buckets,
 * while screen-anchored ones go straight to the draw list; both meet in that list just before the
 * sort. A refused request is called back at once through HandBack. Requests added between Update
 * and the next PrepareData are not placed.
 */
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"

#include "Map/Source/Map/Groups/World/Collections/CCollectionStatsGuiObject.h"
#include "Map/Source/Map/Groups/World/Collections/CollectionGrid.h"
#include "Map/Source/Map/Utils/3DTools/CDebug3D.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Map
{
namespace
{
constexpr int32_t kGridCells = 12;  // each way: kCollectionBucketCount cells

// Each cell of the grid outlined on the ground, from green (empty) to red (a full bucket of 16).
void DrawDebugGrid(const Library::LONGRECT& grid, const CCollectionBuckets& buckets)
{
    if (!grid.IsValid())
        return;
    // Whole-unit cells: a grid 1000 units wide gives dx = 83, so the outlines end at 996, whereas
    // CollectionBucket divides the full extent.
    const int32_t dx = (grid.lRight - grid.lLeft) / kGridCells;
    const int32_t dy = (grid.lTop - grid.lBottom) / kGridCells;
    CDebug3D drawer(0, 4.0f);
    for (int32_t j = 0; j < kGridCells; ++j)
        for (int32_t i = 0; i < kGridCells; ++i)
        {
            const size_t requests = buckets.Bucket(static_cast<size_t>(i + kGridCells * j)).size();
            // Each request adds a sixteenth of 255: 8 requests give v = 127, so the low byte
            // becomes 127 and the next one 128.
            const auto v = static_cast<uint32_t>(std::clamp(static_cast<int>(requests * 255 * 0.0625), 0, 255));
            drawer.SetColor(0xB4000000u + (255 - v) * 256 + v);
            drawer.AddRectGeo(Library::LONGRECT(grid.lLeft + i * dx, grid.lBottom + (j + 1) * dy,
                                                grid.lLeft + (i + 1) * dx, grid.lBottom + j * dy),
                              -1.0f);
        }
}

// Every rectangle placed in the region outlined on the screen.
void DrawDebugCoverRects(const CCollectionRegion& region, uint32_t colour)
{
    const CDebug3D drawer(colour, 2.0f);
    for (const Library::TRect<float>& rect : region.m_vecRects)
        drawer.AddLineRect(CDebug3D::DtScreen, Library::Point3(rect.right, rect.bottom, 0.0f),
                           Library::Point3(rect.left, rect.top, 0.0f));
}
}  // namespace

// One mode shared by all instances: SetProcessingMode on one view's layer switches it for every
// view.
Renderer::CGeometryGroup::EProcessingMode CCollectionsGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CCollectionsGroup::~CCollectionsGroup()
{
    // The handles are released in the reverse order of their creation in Init.
    m_pSpareRegionHandle.reset();
    m_pRegionHandle.reset();
}

CCollectionsGroup* CCollectionsGroup::OfCurrentView()
{
    const C3DMapView* current = C3DMapView::ms_pCurrentView;
    if (current == nullptr)
        return nullptr;
    // The class check guards the static_cast, so a caller gets null rather than a wrongly typed
    // layer.
    Renderer::CGeometryGroup* group = current->GetGeometryGroupByClass(&m_ClassInfo);
    return group != nullptr && group->GetClassInfo()->IsDerivedFrom(&m_ClassInfo)
               ? static_cast<CCollectionsGroup*>(group)
               : nullptr;
}

void CCollectionsGroup::Init()
{
    CCanvasView& canvas = m_pMapView->GetCanvasView();
    // The order matters: this region has to be the one with key 0, because Update asks for key 0
    // literally while HandBack uses the stored key.
    m_pRegionHandle = canvas.CreateCollectionRegion();
    m_pSpareRegionHandle = canvas.CreateCollectionRegion();
    m_RegionKey = m_pRegionHandle->GetKey();
}

void CCollectionsGroup::PrepareData(const MapReader::Lod& lod, const MapReader::Lod& /*preferred*/)
{
    m_Stats.Clear();
    // Requests of a frame whose Update did not run (processing switched off) are dropped unplaced: their objects
    // are not kept beyond that frame.
    m_Buckets.Clear();
    m_vecDrawList.clear();
    m_GridRect = ComputeGridRect(lod);
}

Library::LONGRECT CCollectionsGroup::ComputeGridRect(const MapReader::Lod& lod) const
{
    const Library::LONGRECT& visible = m_pMapView->GetMaxVisibleArea();
    if (IsGlobeView())
        return GlobeCollectionGrid(visible, lod.GetValue());
    return FlatCollectionGrid(visible, m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
}

void CCollectionsGroup::AddCollectionDraw(CCollectionDraw* draw, const Library::LONGPOSITION& position,
                                          ECollectionGroup group, int priority)
{
    if (draw == nullptr)
        return;
    // While the layer is disabled the draw is still called back, but the request is left out of
    // the statistics.
    if (!m_bEnabled)
    {
        HandBack(draw);
        return;
    }
    const CDrawPosition request{position, group, priority, draw};
    // Counted before the bucket lookup, so positions outside the grid are part of m_nAll.
    m_Stats.IncreaseCollection(group);
    const std::optional<size_t> bucket = CollectionBucket(m_GridRect, position);
    if (!bucket)
    {
        HandBack(draw);
        return;
    }
    if (CCollectionDraw* back = m_Buckets.Admit(request, *bucket, m_pMapView->m_DebugGuiData.m_bDrawAllCollections))
        HandBack(back);
}

void CCollectionsGroup::AddScreenDraw(CCollectionDraw* draw, ECollectionGroup group, int priority)
{
    if (draw == nullptr)
        return;
    if (!m_bEnabled)
    {
        HandBack(draw);
        return;
    }
    // Screen draws have no bucket, so the limit per cell does not apply to them.
    m_vecDrawList.push_back(CDrawPosition{Library::LONGPOSITION(INT32_MIN, INT32_MIN), group, priority, draw});
    m_Stats.IncreaseCollection(group);
}

void CCollectionsGroup::RegisterGuiObjects(Renderer::CGui& gui)
{
    CCollectionStatsGuiObject::Register(gui, &m_Stats);
}

void CCollectionsGroup::Update(float /*frameTime*/)
{
    const DebugGuiData& debug = m_pMapView->m_DebugGuiData;
    if (debug.m_bDrawCollectionsGrid)
        DrawDebugGrid(m_GridRect, m_Buckets);
    // Has to follow the debug grid, which takes its colours from the bucket sizes.
    m_Buckets.MoveInto(m_vecDrawList);
    // Stable because equal keys do occur: all country names share group, priority and position,
    // and the order in which they were added then decides which claims space first.
    std::stable_sort(m_vecDrawList.begin(), m_vecDrawList.end());
    CCollectionRegion& labels = m_pMapView->GetCanvasView().GetCollectionRegion(0ul);
    for (const CDrawPosition& request : m_vecDrawList)
    {
        // Counted before the draw decides, so a label that finds no room is included.
        m_Stats.IncreaseCollectionVisible(request.m_eGroup);
        request.m_pDraw->UpdateAndDraw(*m_pMapView, labels, true);
    }
    m_vecDrawList.clear();
    if (debug.m_bDrawCollectionsRects)
    {
        // Outlined after the loop, when the region holds the rectangles placed in this frame.
        DrawDebugCoverRects(labels, 0xFF00FF00u);
        DrawDebugCoverRects(m_pMapView->GetCanvasView().GetCollectionRegion(1ul), 0xFF0000FFu);
    }
    // Until the next PrepareData, CollectionBucket now finds no bucket, so a late geo-anchored
    // request is handed back.
    m_GridRect = Library::LONGRECT::Invalid;
}

void CCollectionsGroup::HandBack(CCollectionDraw* draw)
{
    // Called with false, a CountryCollection leaves the region untouched and only updates its
    // fade.
    draw->UpdateAndDraw(*m_pMapView, m_pMapView->GetCanvasView().GetCollectionRegion(m_RegionKey), false);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCollectionsGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
