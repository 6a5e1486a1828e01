/*
 * Runs a label described by an application's record: it chooses the anchor, sizes the bubble from
 * the text, decides whether the label is worth drawing and places it clear of other things on the
 * screen. The constructor and OnChange both derive the anchor, style and bubble from the current
 * record. ShouldUpdate only tests and changes no state; UpdateAndDraw passes its own acceptance
 * test to the base class, which does the placing and drawing.
 */
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/CustomSmartLabel.h"

#include "Map/Source/Map/Groups/Vehicle/CVehicleGroup.h"
#include "Map/Source/Map/Groups/World/MapObjects/CMarkerObject.h"
#include "Map/Source/Map/Groups/World/Route/CRouteGroup.h"
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelGroup.h"
#include "Map/Source/Map/Groups/World/SmartLabels/ViewPosition.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Map
{
namespace
{
// Attempts per mirroring: a moving anchor gets the chance to move.
constexpr uint32_t kAttemptsPerFlip = 3;
// The region of the junction arrows, which custom labels may cover.
constexpr size_t kArrowRegion = 1;

// The tolerance is relative to DBL_MAX, about 4e292, so an ordinary coordinate, whose distance
// from the lowest double is about DBL_MAX, does not match.
bool IsLowest(double value)
{
    return std::fabs(value - -DBL_MAX) <= DBL_EPSILON * DBL_MAX;
}
}  // namespace

bool IsUnsetPosition(const Library::DOUBLEPOSITION& position)
{
    return IsLowest(position.lX) && IsLowest(position.lY);
}

CustomSmartLabel::CustomSmartLabel(SmartLabelGroup& layer, const CVehicleGroup& vehicle,
                                   const std::shared_ptr<const MapSmartLabel>& record)
    : SmartLabelBase(ESmartLabelType::Custom, layer, vehicle, record)
{
    FollowPosition();
    RefreshObject();
}

void CustomSmartLabel::FollowPosition()
{
    const MapSmartLabel& record = GetRecord();
    const auto* routes =
        dynamic_cast<const CRouteGroup*>(m_layer.GetView()->GetGeometryGroupByClass(&CRouteGroup::m_ClassInfo));
    // The view-following anchor needs all three: an unset position, a route layer and a route. A
    // set position wins even when the record has a route.
    if (IsUnsetPosition(record.m_position) && routes != nullptr && record.m_route != nullptr)
        m_anchor = std::make_unique<ViewPosition>(routes->GetCoverRectsById(record.m_route->GetId()));
    else
        m_anchor = std::make_unique<FixedPosition>(record.m_position.l());
}

void CustomSmartLabel::RefreshObject()
{
    const StyledText& text = GetRecord().m_styledText;
    // The style comes first because measuring the text uses it; an empty text counts as 0 x 0 and
    // is not measured.
    m_style = LabelTextStyle(text.m_style);
    const Library::CSize content = text.m_text.GetText().IsEmpty()
                                       ? Library::CSize{0, 0}
                                       : m_layer.GetView()->GetDrawer().GetTextExtent(*m_style, text.m_text);
    BuildBubble(content);
}

void CustomSmartLabel::OnChange(const std::shared_ptr<const MapSmartLabel>& /*previous*/)
{
    RefreshObject();
    // A record moved, or given or stripped of its position, moves its label; changed permissions change the
    // mirrorings tried.
    FollowPosition();
    const MapSmartLabel& record = GetRecord();
    m_state.flips = SmartLabelFlips(record.m_horizontalMirroring, record.m_verticalMirroring);
    // The old index belonged to the previous list of mirrorings, so the search starts again at the
    // first.
    m_state.current = 0;
    // FollowPosition has just made a new anchor, which has not been given the visible area yet.
    m_anchor->Recompute(m_layer.GetVisibleArea());
}

bool CustomSmartLabel::ShouldUpdate(float /*maxSquaredDistance*/, const Library::LONGPOSITION& /*cameraPosition*/,
                                    const Library::LONGRECT& visibleArea) const
{
    const MapSmartLabel& record = GetRecord();
    const C3DMapView& view = *m_layer.GetView();
    const float zoom = view.ConvertDistanceToZoomLevel(view.GetViewCamera().GetDistance());
    // Both limits are exclusive: with a band of 5 to 10, zoom 5 is rejected and 5.1 passes.
    if (!(record.m_minZoom < zoom && zoom < record.m_maxZoom) || !record.m_visible)
        return false;
    // A label at a point of its own without a route is worth it while its point is in view.
    if (record.m_route == nullptr)
    {
        const Library::LONGPOSITION at = GetPosition();
        return at.IsValid() && visibleArea.IsPointInside(at.lX, at.lY);
    }
    Library::LONGRECT bounds;
    // A route that yields no boundary hides the label.
    return record.m_route->Boundary(bounds) && bounds.Intersects(visibleArea);
}

bool CustomSmartLabel::UpdateAndDraw(C3DMapView& view, const Library::LONGRECT& visibleArea,
                                     Renderer::TCollectionRegion<Library::TRect<float>>& region)
{
    const std::vector<CCollectionRegion>& regions = view.GetCanvasView().GetCollectionRegions();
    const Library::TRect<float> vehicle = m_vehicle.GetScreenRect();
    const auto accepts = [&](const Library::TRect<float>& rect)
    {
        if (rect.Overlaps(vehicle))
            return false;
        for (size_t index = 0; index < regions.size(); ++index)
            if (index != kArrowRegion && !SmartLabelFits(regions[index], rect))
                return false;
        return true;
    };
    // The attempts grow with the mirrorings: four of them give 12. The lambda refers to locals of
    // this method, so the rules must not be kept beyond the call.
    const Library::TRect<float> rect = Place(kAttemptsPerFlip * static_cast<uint32_t>(m_state.flips.size()),
                                             visibleArea, Rules(view, accepts), region);
    return Draw(view, rect, *m_style);
}
}  // namespace Map
