/*
 * Update drives the layer twice a frame. The first pass restarts everything when the route id
 * changes, advances the scan, finds the arrow ahead of the vehicle, sets the fade targets and
 * collects the draw calls; the second immediate pass replays those calls with the same arrow
 * objects, dimmed. m_Arrows, m_ArrowPositions and m_ArrowDistances are parallel: one index means
 * the same arrow in all three, so they have to grow and shrink together. The label queries use the
 * search start left by the latest first pass.
 */
#include "Map/Source/Map/Groups/World/Route/CJunctionsGroup.h"

#include "Map/Source/Map/Groups/World/Route/JunctionArrowMesh.h"
#include "Map/Source/Map/Objects/Styles/ArrowStyle.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Math/CBBox.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cstdint>

namespace Map
{
namespace
{
constexpr float kScanPeriod = 0.4f;                  // seconds
constexpr float kDefaultMaxGroundDistance = 500.0f;  // metres
constexpr uint32_t kFadeMs = 500;
constexpr float kCurrentAlpha = 1.0f;
constexpr float kOtherAlpha = 0.2f;
constexpr float kSecondPassAlpha = 0.8f;
constexpr unsigned long kLabelRegion = 1;

// Widened before the subtraction, as the squares soon leave 32 bits: a difference of 100,000
// already gives 10,000,000,000. Callers only compare results, so no root is taken.
int64_t SquaredDistance(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    const int64_t dx = int64_t{a.lX} - b.lX;
    const int64_t dy = int64_t{a.lY} - b.lY;
    return dx * dx + dy * dy;
}
}  // namespace

// Static, so a mode set through one group holds for every group of this class; this is also what
// lets the const setter write it.
Renderer::CGeometryGroup::EProcessingMode CJunctionsGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CJunctionsGroup::CJunctionsGroup() = default;

CJunctionsGroup::~CJunctionsGroup() = default;

void CJunctionsGroup::Init()
{
    m_bScanPending = false;
    m_nLegIndex = 0;
    m_nJunctionCursor = 0;
    m_fScanTimer = 0.0f;
    // Added to the passes already set, since Update needs the first pass to fill what the second
    // one replays.
    m_GroupRenderPasses.m_dwRenderPasses |= Renderer::CRenderPasses::RpSecondImmediate;
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_Effect = Library::ResPtr<Library::CEffect>(skins.Get(Root::CString("map/junction/effect.junction")));
    m_ArrowStyle = Library::ResPtr<ArrowStyle>(skins.Get(Root::CString("map/junction/arrow.junction")));
    m_MaxGroundDistance =
        Library::ResPtr<Library::CFloatResource>(skins.Get(Root::CString("map/junction/max_ground_distance")));
}

void CJunctionsGroup::Clear()
{
    m_Arrows.clear();
    m_ArrowPositions.clear();
    m_ArrowDistances.clear();
    // Both draw lists hold raw pointers to the arrows destroyed above, so they must be emptied
    // along with them.
    m_vecObjects.clear();
    m_SavedDrawCalls.clear();
    m_nLegIndex = 0;
}

void CJunctionsGroup::RouteReset()
{
    // Both calls are needed: Clear drops the arrows and returns to leg 0, while ScanReset drops
    // the traces, the junction cursor and the path collected so far, and sets the scan going.
    Clear();
    ScanReset();
}

void CJunctionsGroup::ScanReset()
{
    m_pScanTrace.reset();
    m_pCoverTrace.reset();
    m_bScanPending = true;
    m_nJunctionCursor = 0;
    m_PathBuffer.clear();
}

std::shared_ptr<Routing::IRoute> CJunctionsGroup::CurrentRoute() const
{
    const std::shared_ptr<Routing::CRouteTrace> trace = m_pMapView->GetPositionModule().GetCurrentRouteTrace();
    return trace != nullptr ? trace->GetRoute() : nullptr;
}

std::shared_ptr<Routing::CTrackWPPartInterface> CJunctionsGroup::CurrentWPPart() const
{
    const std::shared_ptr<Routing::IRoute> route = CurrentRoute();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (route == nullptr || m_nLegIndex < 0 || static_cast<size_t>(m_nLegIndex) >= route->PartCount())
        return nullptr;
    return route->At(static_cast<size_t>(m_nLegIndex));
}

bool CJunctionsGroup::NextWPPart()
{
    const std::shared_ptr<Routing::CRouteTrace> trace = m_pMapView->GetPositionModule().GetCurrentRouteTrace();
    // With three legs the index goes 0, 1, 2 and then stays at 2, so a failed call leaves the last
    // leg current.
    if (trace == nullptr || static_cast<size_t>(m_nLegIndex) + 1 >= trace->GetWPPartsCount())
        return false;
    ++m_nLegIndex;
    return true;
}

void CJunctionsGroup::Update(float frameTime)
{
    if (ms_eCurrentRenderPass == Renderer::CRenderPasses::RpSecondImmediate)
    {
        // The first pass's arrows again, fainter, as far background.
        m_vecObjects = m_SavedDrawCalls;
        for (const std::unique_ptr<CJunctionGeometry>& arrow : m_Arrows)
        {
            // Scales the alpha that IsVisible stored in the first pass: 1.0 becomes 0.8 and 0.2
            // becomes 0.16. The next DrawArrows stores a fresh value for each arrow, so the factor
            // does not build up from frame to frame.
            arrow->ScaleAlpha(kSecondPassAlpha);
            arrow->m_eDepthGroup = Renderer::CGeometryObject::DgFarBackground;
        }
        return;
    }
    if (ms_eCurrentRenderPass != Renderer::CRenderPasses::RpFirst)
        return;
    // Emptied ahead of the early returns, so that a frame at another level of detail or without a
    // visible area leaves nothing for either pass to draw.
    m_vecObjects.clear();
    m_SavedDrawCalls.clear();
    if (!IsLod(0))
        return;
    const Library::LONGRECT area = GetVisibleArea();
    if (!area.IsValid())
        return;
    const std::shared_ptr<Routing::IRoute> route = CurrentRoute();
    // A missing route has an id of its own, so losing the route counts as a change and removes its
    // arrows.
    const uint32_t id = route != nullptr ? route->GetId() : kNoRoute;
    if (id != m_nRouteId)
    {
        RouteReset();
        m_nRouteId = id;
    }
    // Scanning comes before the choice of the current arrow, so an arrow added now gets its fade
    // target and can be drawn in this same frame.
    ScanTick(frameTime);
    const int current = CurrentArrow();
    Fade(current);
    // Starts one arrow before the current one, so the junction just passed can still be found:
    // current 4 gives 3, while 0 and -1 give 0.
    m_nSearchStart = current > 0 ? std::min(current - 1, static_cast<int>(m_ArrowPositions.size())) : 0;
    // Has to follow Fade, because IsVisible samples the fades set there.
    DrawArrows(area);
    m_SavedDrawCalls = m_vecObjects;
}

void CJunctionsGroup::ScanTick(float frameTime)
{
    m_fScanTimer += frameTime;
    if (m_fScanTimer <= kScanPeriod)
        return;
    // The excess is dropped, not carried over: frames of 0.15 s trigger on the third, at 0.45 s,
    // and the count begins again from 0. A long frame therefore still makes a single scan step.
    m_fScanTimer = 0.0f;
    if (!m_bScanPending)
        return;
    m_bScanPending = ScanAsync();
    if (m_bScanPending)
        return;
    // Reached once the leg is finished. After the last leg this turns false and the scan rests
    // until a route change sets it pending again.
    m_bScanPending = NextWPPart();
    if (m_bScanPending)
    {
        // The next leg starts from scratch.
        m_pScanTrace.reset();
        m_pCoverTrace.reset();
        m_nJunctionCursor = 0;
        m_PathBuffer.clear();
    }
}

int CJunctionsGroup::CurrentArrow() const
{
    const std::shared_ptr<Routing::CRouteTrace> trace = m_pMapView->GetPositionModule().GetCurrentRouteTrace();
    if (trace == nullptr)
        return -1;
    const auto travelled = static_cast<int32_t>(trace->GetDistanceFromRouteStart());
    // The ends ascend along the route, so the first one beyond the vehicle belongs to the next
    // arrow. With ends 120, 480 and 900 and 480 travelled the result is 2, as an end just reached
    // counts as passed.
    const auto ahead = std::find_if(m_ArrowDistances.begin(), m_ArrowDistances.end(),
                                    [travelled](int32_t end) { return end > travelled; });
    return ahead != m_ArrowDistances.end() ? static_cast<int>(ahead - m_ArrowDistances.begin()) : -1;
}

float CJunctionsGroup::MaxGroundDistance() const
{
    const Library::CFloatResource* resource = m_MaxGroundDistance.Get();
    return resource != nullptr ? resource->GetFloat(Root::CString()) : kDefaultMaxGroundDistance;
}

void CJunctionsGroup::Fade(int current)
{
    // Below the limit, with five arrows and current 2, the targets are 0, 0, 1.0, 0.2 and 0.2.
    // With current -1 they are all 0.2, and at or above the limit all 0.
    const bool low = m_pMapView->GetFlatCamera().GetGroundDistance() < MaxGroundDistance();
    for (size_t i = 0; i < m_Arrows.size(); ++i)
    {
        const int index = static_cast<int>(i);
        float target = 0.0f;
        if (current < 0)
            target = low ? kOtherAlpha : 0.0f;
        else if (index >= current && low)
            target = index == current ? kCurrentAlpha : kOtherAlpha;
        m_Arrows[i]->AnimateAlpha(target, kFadeMs);
    }
}

void CJunctionsGroup::DrawArrows(const Library::LONGRECT& area)
{
    Renderer::TCollectionRegion<Library::TRect<float>>& region =
        m_pMapView->GetCanvasView().GetCollectionRegion(kLabelRegion);
    for (const std::unique_ptr<CJunctionGeometry>& arrow : m_Arrows)
    {
        // Called for each arrow even if it is not drawn, as the call also refreshes the blend
        // alpha.
        if (!arrow->IsVisible(area))
            continue;
        // Element 13 is the vertical translation, which lifts the arrow onto the terrain;
        // GetArrowCoverRect reads it back from here.
        arrow->m_matModel.m_m[13] = arrow->GetBaseHeight();
        // Set again every time, because the second pass leaves the arrow in the far background
        // group.
        arrow->m_eDepthGroup = Renderer::CGeometryObject::DgWorld;
        m_vecObjects.push_back({arrow.get(), m_Effect});
        Library::TRect<float> onScreen = C3DTools::kNoScreenRect;
        C3DTools::GeometryObjectToScreenRect(*m_pMapView, arrow.get(), onScreen);
        if (C3DTools::IsScreenRect(onScreen))
            region.TryPlace(C3DTools::ShrunkScreenRect(onScreen));
    }
}

int CJunctionsGroup::FindNearestJunction(const Library::LONGPOSITION& position) const
{
    if (m_ArrowPositions.empty())
        return -1;
    const int count = static_cast<int>(m_ArrowPositions.size());
    // The search start dates from an earlier Update and Clear does not reset it, so it can lie
    // past the end of a shorter list. The clamp needs at least one arrow, which the return above
    // ensures.
    int best = std::clamp(m_nSearchStart, 0, count - 1);
    int64_t bestDistance = SquaredDistance(m_ArrowPositions[static_cast<size_t>(best)], position);
    // An exact hit ends the search, and the strict comparison below keeps the earlier of two
    // equally near arrows.
    for (int i = best + 1; i < count && bestDistance != 0; ++i)
    {
        const int64_t distance = SquaredDistance(m_ArrowPositions[static_cast<size_t>(i)], position);
        if (distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

Library::TRect<float> CJunctionsGroup::GetArrowCoverRect(const Library::LONGPOSITION& position) const
{
    Library::TRect<float> rect = C3DTools::kNoScreenRect;
    const int nearest = FindNearestJunction(position);
    if (nearest < 0)
        return rect;
    const CJunctionGeometry& arrow = *m_Arrows[static_cast<size_t>(nearest)];
    // Only the translation of the model matrix is applied to the head's local corners; a rotation
    // or scale in it would not be reflected here.
    const Library::Point3 at(arrow.m_matModel.m_m[12], arrow.m_matModel.m_m[13], arrow.m_matModel.m_m[14]);
    Library::CBBox head;
    for (const Library::Point3& corner : arrow.GetArrowGeometry())
    {
        head.m_ptMin =
            Library::Point3(std::min(head.m_ptMin.x, corner.x + at.x), std::min(head.m_ptMin.y, corner.y + at.y),
                            std::min(head.m_ptMin.z, corner.z + at.z));
        head.m_ptMax =
            Library::Point3(std::max(head.m_ptMax.x, corner.x + at.x), std::max(head.m_ptMax.y, corner.y + at.y),
                            std::max(head.m_ptMax.z, corner.z + at.z));
    }
    C3DTools::BoxToScreenRect(*m_pMapView, head, rect);
    if (!C3DTools::IsScreenRect(rect))
        return rect;
    // A head from 100 to 140 is 40 wide and becomes 90 to 150, one and a half times its width.
    const float width = rect.right - rect.left;
    const float height = rect.bottom - rect.top;
    return {rect.left - width / 4.0f, rect.top - height / 4.0f, rect.right + width / 4.0f, rect.bottom + height / 4.0f};
}

std::unique_ptr<CJunctionGeometry> CJunctionsGroup::BuildJunction() const
{
    const ArrowStyle* style = m_ArrowStyle.Get();
    if (style == nullptr)
        return nullptr;
    C3DMapHeightmap& heightmap = m_pMapView->GetHeightmap();
    int columns = 0;
    int rows = 0;
    int spacing = 0;
    int levels = 0;
    // Without a heightmap in the loaded maps the flat map lies at height 0.
    const bool relief = heightmap.GetCellInfo(columns, rows, spacing, levels);
    // The relief flag is found once for the whole arrow and captured by value, so the height
    // callback need not ask for the cell info at each point.
    return BuildJunctionArrow(m_PathBuffer, *style,
                              [&heightmap, relief](int32_t x, int32_t y)
                              { return relief ? C3DTools::GetHeightSafe(heightmap, x, y) : 0.0f; });
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CJunctionsGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
END_REGISTER_CLASS()
