#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/RemoteRoute.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

namespace Online
{
std::vector<Library::LONGPOSITION> RoutePoints(const Routing::IRoute& route)
{
    std::vector<Library::LONGPOSITION> points;
    for (size_t partIndex = 0; partIndex < route.PartCount(); ++partIndex)
    {
        const Routing::IRoute::PartPtr part = route.At(partIndex);
        if (!part)
            continue;
        for (size_t elementIndex = 0; elementIndex < part->GetPartsCount(); ++elementIndex)
        {
            const Routing::CWPPartElementInterface* element = part->GetPart(elementIndex);
            if (!element)
                continue;
            const Routing::IGeometryView& view = element->Geometry().GetMatchingView(element->GetFromXYPosition());
            for (size_t i = 0; i < view.Size(); ++i)
                points.push_back(view[i]);
        }
    }
    return points;
}

bool AddRouteDuration(const Routing::IRoute& route, double seconds)
{
    if (route.PartCount() == 0)
        return false;
    const Routing::IRoute::PartPtr part = route.At(route.PartCount() - 1);
    if (!part || part->GetPartsCount() == 0)
        return false;
    Routing::CWPPartElementInterface* element = part->GetPart(part->GetPartsCount() - 1);
    if (!element)
        return false;
    part->SetDuration(part->GetDuration() + seconds);
    element->SetDuration(element->GetDuration() + seconds);
    return true;
}
}  // namespace Online
