#pragma once

#include "Map/Source/Map/Groups/World/SmartLabels/IRoutePosition.h"
#include "Map/Source/Map/Views/Camera/AnimationProperties.h"

#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <memory>

class C3DMapView;

namespace Library
{
class CTimer;
}  // namespace Library

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Map
{
class CRouteGroup;

// The point of a route nearest the middle of its view: a quarter of a second after each camera animation of the
// view ends (a burst of them gives one recomputation, after the last), the route layer's closest point of the
// route's part nearest the point under the middle. Invalid until then, and while the middle has no map under it.
//
//   Map::FloatingPosition anchor(routeLayer, route, view, timer);   // follows view.GetViewCamera()
//
// Engine thread only; it cancels its pending recomputation when it goes.
class FloatingPosition : public IRoutePosition, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    static constexpr int32_t kDelayMilliseconds = 250;

    FloatingPosition(CRouteGroup& routeLayer, std::shared_ptr<const Routing::IRoute> route, C3DMapView& view,
                     Library::CTimer& timer);
    ~FloatingPosition() override;
    FloatingPosition(const FloatingPosition&) = delete;
    FloatingPosition& operator=(const FloatingPosition&) = delete;

    Library::LONGPOSITION GetPosition() const override { return m_position; }
    void Recompute(const Library::LONGRECT& /*visibleArea*/) override {}

    // An animation that ran to its end schedules the recomputation anew.
    void OnAnimationCompleted(AnimationId id, bool completed);

private:
    void RecomputeAtTheMiddle();

    CRouteGroup& m_routeLayer;
    std::shared_ptr<const Routing::IRoute> m_route;
    C3DMapView& m_view;
    Library::CTimer& m_timer;
    Library::LONGPOSITION m_position = Library::LONGPOSITION::Invalid;
    uint32_t m_pendingTimer = 0;
};
}  // namespace Map
