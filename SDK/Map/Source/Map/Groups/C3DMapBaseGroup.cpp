/*
 * Answers a layer's questions about detail level, visible area and visibility from the view in
 * m_pMapView, whose state is read afresh on each call, so SetView must come first. The visibility
 * record supplies a distance limit and a radius factor, from which GetVisibleArea derives the
 * rectangle to cover. A rectangle under test goes from corner box to bounding sphere to frustum,
 * then to a check that depends on the level. ChooseLod separately weighs the data coverage of
 * neighbouring levels.
 */
#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"

#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>

Renderer::CGeometryGroup::EProcessingMode C3DMapBaseGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

namespace
{
constexpr float kPi = 3.141592f;
constexpr float kMinimumVisibleDistance = 350.0f;
const CGroupsVisibility::Data kBuiltInVisibility{100.0f, 2.0f};

// The levels of detail tried, from the upper end down, for the view's level.
std::pair<int, int> TriedLods(int lod)
{
    // Both bounds are inclusive. At levels 1 to 3 they include the view's own level, which
    // ChooseLod skips, so {3, 1} at level 2 leaves 3 and 1.
    switch (lod)
    {
    case 1:
        return {2, 1};
    case 2:
        return {3, 1};
    case 3:
        return {3, 2};
    default:
        return {0, 0};
    }
}
}  // namespace

const Renderer::CCamera& C3DMapBaseGroup::GetCamera() const
{
    return m_pMapView->GetCamera();
}

void C3DMapBaseGroup::PrepareData()
{
    PrepareData(MapReader::Lod::FromNew(m_pMapView->GetLod()), MapReader::Lod::FromNew(m_pMapView->GetPreferredLod()));
}

std::vector<float> C3DMapBaseGroup::GetLoadStatus(const std::vector<MapReader::Lod>& lods)
{
    return std::vector<float>(lods.size(), 1.0f);
}

CGroupsVisibility::Data C3DMapBaseGroup::GetGroupsVisibilityData() const
{
    const Library::ResPtr<CGroupsVisibility> handle = m_pMapView->GetGroupsVisibility();
    const CGroupsVisibility* visibility = handle.Get();
    if (visibility == nullptr)
    {
        MORVA_LOG(Error) << "CGroupsVisibility settings not found!";
        return kBuiltInVisibility;
    }
    for (const Root::CString& name : {GetClassInfo()->GetClassName(), Root::CString("default")})
        if (const auto found = visibility->mVisibilities.find(name); found != visibility->mVisibilities.end())
            return found->second;
    MORVA_LOG(Error) << "Default CGroupsVisibility settings not found!";
    return kBuiltInVisibility;
}

float C3DMapBaseGroup::GetMaxVisibleDistance() const
{
    return GetGroupsVisibilityData().mMaxDistance * 1000.0f;
}

float C3DMapBaseGroup::GetVisibleRadius() const
{
    const Renderer::CFOV& fov = GetCamera().m_FOV;
    // The two tangents are half the picture's width and height at distance 1, so the result
    // reaches its corner. With 90 degrees both ways and the camera at 100, the floor applies: 350
    // × 1.414, about 495.
    const float horizontal = std::tan(fov.m_fFOVX * kPi / 180.0f / 2.0f);
    const float vertical = std::tan(fov.m_fFOVY * kPi / 180.0f / 2.0f);
    const float distance = std::max(kMinimumVisibleDistance, m_pMapView->GetViewCamera().GetDistance());
    return distance * std::sqrt(horizontal * horizontal + vertical * vertical);
}

float C3DMapBaseGroup::GetMaxVisibleRadius() const
{
    // mMaxRadius is a factor, not a length: 2 doubles the radius.
    return GetVisibleRadius() * GetGroupsVisibilityData().mMaxRadius;
}

float C3DMapBaseGroup::GetZoomLevel() const
{
    return m_pMapView->GetZoomLevel();
}

bool C3DMapBaseGroup::IsLod(int lod) const
{
    return m_pMapView->GetLod() == lod;
}

bool C3DMapBaseGroup::IsLod(int a, int b) const
{
    return m_pMapView->GetLod() == b || m_pMapView->GetLod() == a;
}

bool C3DMapBaseGroup::IsGlobeView() const
{
    return m_pMapView->GetLod() >= 1;
}

Library::LONGRECT C3DMapBaseGroup::GetVisibleArea() const
{
    const float maxDistance = GetMaxVisibleDistance();
    // A limit of zero or less switches the distance check off.
    if (maxDistance > 0.0f && m_pMapView->GetViewCamera().GetDistance() > maxDistance)
        return Library::LONGRECT::Invalid;
    const Library::LONGRECT& area = m_pMapView->GetMaxVisibleArea();
    // The two farthest levels cover the view's whole area; a rectangle with its edges in reverse
    // order is also returned as it is, unclipped.
    if (IsLod(2, 3) || area.lLeft > area.lRight || area.lBottom > area.lTop)
        return area;
    const Library::LONGPOSITION target = m_pMapView->GetViewCamera().GetPosition().l();
    // Starts as a point and grows by the radius, whose fraction the cast drops (494.97 becomes
    // 494). Clipping comes last, to keep the result within the view's area.
    Library::LONGRECT around(target.lX, target.lY, target.lX, target.lY);
    around.GrowByDistance(static_cast<double>(static_cast<int32_t>(GetMaxVisibleRadius())));
    around.ShrinkInto(area);
    return around;
}

std::optional<Library::CBBox> C3DMapBaseGroup::GetAreaBoundingBox(const Library::LONGRECT& rect) const
{
    std::optional<Library::CBBox> box;
    for (const auto& [x, y] : {std::pair{rect.lLeft, rect.lTop}, std::pair{rect.lLeft, rect.lBottom},
                               std::pair{rect.lRight, rect.lTop}, std::pair{rect.lRight, rect.lBottom}})
    {
        Library::Point3 point;
        if (!m_pMapView->GetSurface3DCoord(point, x, y))
            return std::nullopt;
        // The first corner seeds the box; a zero box would pull in the origin.
        if (!box)
        {
            box = Library::CBBox(point, point);
            continue;
        }
        box->m_ptMin = Library::Point3(std::min(box->m_ptMin.x, point.x), std::min(box->m_ptMin.y, point.y),
                                       std::min(box->m_ptMin.z, point.z));
        box->m_ptMax = Library::Point3(std::max(box->m_ptMax.x, point.x), std::max(box->m_ptMax.y, point.y),
                                       std::max(box->m_ptMax.z, point.z));
    }
    return box;
}

bool C3DMapBaseGroup::IsAreaInFOV(const Library::LONGRECT& rect, float& distance) const
{
    const std::optional<Library::CBBox> box = GetAreaBoundingBox(rect);
    if (!box)
    {
        distance = 0.0f;
        return false;
    }
    // Half the diagonal is the radius that encloses the box: from (0,0,0) to (6,8,0) the centre is
    // (3,4,0) and the radius 5.
    const Library::Point3 half = (box->m_ptMax - box->m_ptMin) * 0.5f;
    const Library::CBSphere sphere((box->m_ptMin + box->m_ptMax) * 0.5f, half.Length());
    const bool inside = GetCamera().IsBSphereInFOV(sphere, nullptr, nullptr, nullptr, nullptr, &distance);
    // The division brings globe distances to flat-map units, so they compare across levels.
    if (m_pMapView->GetLod() > 0)
        distance /= C3DMapView::ms_fGlobeRadiusesRatio;
    return inside;
}

bool C3DMapBaseGroup::IsAreaVisible(const Library::LONGRECT& rect, const Map::ProximityCheck& proximity,
                                    float* distance) const
{
    float local = 0.0f;
    if (!IsAreaInFOV(rect, distance != nullptr ? *distance : local))
        return false;
    const int lod = m_pMapView->GetLod();
    if (lod == 0 || lod == 1)
        return proximity.IsVisible(rect);
    if (lod == 3)
    {
        return C3DMapView::IsRectVisibleOnGlobe(GetCamera().GetEyePoint(), rect);
    }
    // Level 2 has no further test; passing the frustum is enough.
    return true;
}

// The first level returned is the view's own on every path. The second differs only with dynamic
// levels on in both view and layer, own coverage below 0.7 and a better-scoring neighbour.
std::pair<MapReader::Lod, MapReader::Lod> C3DMapBaseGroup::ChooseLod(const Library::LONGRECT& rect)
{
    const int lod = m_pMapView->GetLod();
    const MapReader::Lod own = MapReader::Lod::FromNew(lod);
    if (!m_pMapView->DynamicLods() || !m_bDynamicLod || own.GetValue() == 0)
        return {own, own};
    const float coverage = GetGeometryCoverage(rect, own);
    if (coverage >= 0.7f)
        return {own, own};
    std::vector<std::pair<float, int>> candidates{{coverage, lod}};
    const auto [upper, lower] = TriedLods(lod);
    for (int tried = upper; tried >= lower; --tried)
    {
        if (tried == lod || (tried < lod && !m_bAllowFinerLod))
            continue;
        // Each level of difference costs 20 percent. With own coverage 0.5 at level 1, level 2
        // wins at coverage 0.9 (0.8 × 0.9 = 0.72) and loses at 0.6 (0.48).
        const float score = (1.0f - 0.2f * static_cast<float>(std::abs(tried - lod))) *
                            GetGeometryCoverage(rect, MapReader::Lod::FromNew(tried));
        candidates.emplace_back(score, tried);
    }
    // Stability settles ties by insertion order: the view's own level first, then the higher one.
    // With no data anywhere, the own level is kept.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return {own, MapReader::Lod::FromNew(candidates.front().second)};
}

BEGIN_REGISTER_CLASS(C3DMapBaseGroup, Renderer::CGeometryGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
