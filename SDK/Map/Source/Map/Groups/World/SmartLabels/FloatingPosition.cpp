/*
 * Keeps an anchor on the route near the middle of the view by recomputing it a delay after camera
 * animations finish. The signal starts or restarts one timer, whose callback goes from screen
 * middle to map point to route part to the route layer's closest point.
 */
#include "Map/Source/Map/Groups/World/SmartLabels/FloatingPosition.h"

#include "Map/Source/Map/Groups/World/Route/CRouteGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

namespace Map
{
FloatingPosition::FloatingPosition(CRouteGroup& routeLayer, std::shared_ptr<const Routing::IRoute> route,
                                   C3DMapView& view, Library::CTimer& timer)
    : m_routeLayer(routeLayer), m_route(std::move(route)), m_view(view), m_timer(timer)
{
    m_view.GetViewCamera().m_sigAnimationCompleted.connect(this, &FloatingPosition::OnAnimationCompleted);
}

FloatingPosition::~FloatingPosition()
{
    // The callback captures this, so it must not outlive the object.
    if (m_pendingTimer != 0)
        m_timer.Cancel(m_pendingTimer);
}

void FloatingPosition::OnAnimationCompleted(AnimationId /*id*/, bool completed)
{
    if (!completed)
        return;
    // Animations ending at 0, 100 and 200 ms leave one recomputation, at 450 ms.
    if (m_pendingTimer != 0)
        m_timer.Cancel(m_pendingTimer);
    m_pendingTimer = m_timer.Schedule(
        "", kDelayMilliseconds, [this] { RecomputeAtTheMiddle(); }, false);
}

void FloatingPosition::RecomputeAtTheMiddle()
{
    // The timer has fired, so its id is cleared before any return; the early returns below leave
    // m_position unchanged.
    m_pendingTimer = 0;
    if (!m_route)
        return;
    // The middle of this view, not of whichever view the renderer drew last.
    const Library::CSize& size = m_view.GetCamera().m_FOV.m_Size;
    const Library::Point2i middle(size.cx / 2, size.cy / 2);
    const Library::DOUBLEPOSITION under = m_view.ScreenToGeo(middle);
    if (!under.l().IsValid())
        return;
    const size_t part = m_route->FindClosestPart(under.l());
    if (part >= m_route->PartCount())
        return;
    const RoutePartId id{m_route->GetId(), m_route->At(part)->GetID()};
    m_position =
        m_routeLayer.GetClosestPoint(id, Library::Point2(static_cast<float>(middle.x), static_cast<float>(middle.y)));
}
}  // namespace Map
