/*
 * Decides for one stretch of a single jam value whether and how it is drawn, and finds its point
 * nearest to a position. Update tests visibility, picks the style from the passed distance, fills
 * in the ribbon input, and hands the finished geometry to the layer's queue. The points' distances
 * count from the start of the whole route, whereas the cut is measured from the segment's first
 * point.
 */
#include "Map/Source/Map/Groups/World/Route/CRouteSegment.h"

#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Library/Source/Geo/Geometry.h"

#include <units.h>

#include <utility>

namespace Map
{
namespace
{
// The point of a → b nearest to g; a piece of one position gives a.
Library::LONGPOSITION ClosestOnPiece(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b,
                                     const Library::LONGPOSITION& g)
{
    // Converted to double before subtracting, so far-apart coordinates cannot overflow the integer
    // type.
    const double dx = static_cast<double>(b.lX) - a.lX;
    const double dy = static_cast<double>(b.lY) - a.lY;
    // Share of the way from a to b at which g projects onto the line: a (0,0), b (10,0), g (5,3)
    // gives 50 / 100 = 0.5 and so (5,0). The divisor is the squared length, so a and b must
    // differ; the caller skips equal pairs.
    const double t =
        ((static_cast<double>(g.lX) - a.lX) * dx + (static_cast<double>(g.lY) - a.lY) * dy) / (dx * dx + dy * dy);
    if (t < 0.0)
        return a;
    if (t > 1.0)
        return b;
    return Library::LONGPOSITION(a.lX + static_cast<int32_t>(t * dx), a.lY + static_cast<int32_t>(t * dy));
}

float SquaredDistance(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    return static_cast<float>(Library::Geometry::SquaredEuclideanDistance(a, b));
}
}  // namespace

CRouteSegment::CRouteSegment(IRouteLayer& layer, RouteSegment segment)
    : m_pLayer(&layer), m_Input(std::move(segment.input)), m_nJam(segment.jam)
{
}

bool CRouteSegment::IsSegmentVisible()
{
    const Library::LONGRECT& area = m_pLayer->GetVisibleRect();
    return area.IsValid() && m_Input.IsVisible(area);
}

ERoutePartStyle CRouteSegment::GetPartStyle(const CMapRoute& route) const
{
    if (route.GetRouteType() != ERouteDisplay::Primary)
        return ERoutePartStyle::Alternative;
    const double passed = m_pLayer->GetPassedDistance();
    // With 500 m passed, a segment from 600 to 900 is ahead, one from 100 to 400 is passed, and
    // one from 400 to 700 is current. Touching the mark exactly counts as ahead at the start and
    // as passed at the end.
    if (m_Input.GetPoint(0).distance >= passed)
        return ERoutePartStyle::Ahead;
    if (m_Input.GetPoint(m_Input.GetSize() - 1).distance <= passed)
        return ERoutePartStyle::Passed;
    return ERoutePartStyle::Current;
}

void CRouteSegment::Update(const CMapRoute& route)
{
    if (!IsSegmentVisible() || !route.m_visible)
        return;
    const ERoutePartStyle style = GetPartStyle(route);
    if (style == ERoutePartStyle::Passed)
        return;
    const Library::ResPtr<Library::CEffect> effect = m_pLayer->GetEffect(style, m_nJam);
    if (effect.Get() == nullptr)
        return;
    // Globe mode and width are part of the ribbon's input, so they must be set before GetRibbon.
    m_Input.SetOnGlobe(m_pLayer->IsGlobeView());
    m_Input.SetWidth(m_pLayer->GetCurrentWidth(style));
    CPathGeometry* geometry = m_pLayer->GetRibbon(m_Input);
    if (geometry == nullptr)
        return;
    // Negative: nothing of a segment ahead or of an alternative is cut.
    const double first = m_Input.GetPoint(0).distance;
    // With 500 m passed and a first point at 400, the cut lies 100 m into the ribbon. A segment
    // ahead that starts at 600 gets -601.
    const double cut = style == ERoutePartStyle::Current ? m_pLayer->GetPassedDistance() - first : -1.0 - first;
    geometry->SetCutDistance(units::length::meter_t(cut));
    // Both passes are enabled because the layer queues this same geometry again in the second one.
    geometry->m_RenderPasses.m_dwRenderPasses |=
        Renderer::CRenderPasses::RpFirst | Renderer::CRenderPasses::RpSecondImmediate;
    geometry->m_eDepthGroup = m_pLayer->GetDepthGroup();
    m_pLayer->Draw(route.GetZKey(), geometry, effect);
}

Library::LONGPOSITION CRouteSegment::ClosestPointOnVisibleSegment(const Library::LONGPOSITION& position)
{
    if (!IsSegmentVisible() || m_Input.GetSize() == 0)
        return Library::LONGPOSITION::Invalid;
    // First finds the nearest point, then refines around it. This avoids projecting onto each
    // piece of a long segment.
    int nearest = 0;
    float nearestDistance = SquaredDistance(m_Input.GetPoint(0).position, position);
    for (int i = 1; i < m_Input.GetSize(); ++i)
    {
        const float distance = SquaredDistance(m_Input.GetPoint(i).position, position);
        if (distance < nearestDistance)
        {
            nearest = i;
            nearestDistance = distance;
        }
    }
    // Two pieces before the nearest point and three from it on.
    Library::LONGPOSITION best = m_Input.GetPoint(nearest).position;
    // Starts from the point itself, so it remains the answer when no neighbouring piece comes
    // closer.
    float bestDistance = nearestDistance;
    for (int j = nearest - 2; j <= nearest + 2; ++j)
    {
        // Drops pieces beyond either end: with four points and the nearest at index 0, pieces 0, 1
        // and 2 are tried.
        if (j < 0 || j + 1 >= m_Input.GetSize())
            continue;
        const Library::LONGPOSITION& a = m_Input.GetPoint(j).position;
        const Library::LONGPOSITION& b = m_Input.GetPoint(j + 1).position;
        if (a == b)
            continue;
        const Library::LONGPOSITION candidate = ClosestOnPiece(a, b, position);
        const float distance = SquaredDistance(candidate, position);
        if (distance < bestDistance)
        {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}
}  // namespace Map
