/*
 * Builds the public traffic notification from two sources: the delay and level come from the
 * engine's result, while the events are read from the raw traffic data of the route it points to.
 * Each stretch passes through MakeEvent, which shifts the severity and converts the bounding
 * rectangle.
 */
#include "Core/Navigation/TrafficConversions.h"

#include "Core/Navigation/Internal/WholeUnits.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Routing/Manager/EngineRoutes.h"

#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <string>

namespace Morva::Traffic
{
namespace
{
Position::GeoCoordinates Corner(int32_t x, int32_t y)
{
    return TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(Library::LONGPOSITION(x, y));
}

// The engine's jam factor (-1 unknown to 3 closed) plus one; each corner of the rectangle as it is, the invalid
// rectangle's too.
TrafficNotificationInfo MakeEvent(const CTrafficRouteData& stretch)
{
    TrafficNotificationInfo event;
    // The shift makes the scale start at zero: unknown, -1, becomes 0 and closed, 3, becomes 4.
    event.severity = stretch.m_eJamFactor + 1;
    const Library::LONGRECT& box = stretch.m_boundary;
    // Two opposite corners describe the box, top left first and bottom right second.
    event.affectedArea = Position::GeoBoundingBox(Corner(box.lLeft, box.lTop), Corner(box.lRight, box.lBottom));
    event.uniqueId = std::to_string(stretch.m_dwEntryId);
    event.distance = stretch.m_dOffset;
    event.affectedLength = stretch.m_dLength;
    event.delay = stretch.m_dDelay;
    return event;
}
}  // namespace

TrafficNotification MakeTrafficNotification(const ::Navigation::CTrafficInfo& engine)
{
    TrafficNotification notification;
    notification.delay = Navigation::WholeUnits(engine.m_delay.value());
    notification.route = Router::PublicRoute(engine.m_pRoute);
    notification.trafficLevel = engine.m_nTrafficLevel;
    // The loop below dereferences the route, so a result without one returns here with its delay
    // and level set and no events.
    if (!engine.m_pRoute)
        return notification;
    for (const CTrafficRouteData& stretch : engine.m_pRoute->GetRawTrafficFlags().getOnRouteData())
        notification.events.push_back(MakeEvent(stretch));
    return notification;
}
}  // namespace Morva::Traffic
