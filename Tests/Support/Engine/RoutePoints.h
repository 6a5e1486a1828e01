#pragma once

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/LongPosition.h"

#include <vector>

namespace MorvaTest
{
// The route's points in driving order, part after part, element after element (an element keeps its road's points
// in the road's order, turned round when it drives against them).
inline std::vector<Library::LONGPOSITION> RoutePoints(const Routing::IRoute& route)
{
    std::vector<Library::LONGPOSITION> points;
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const auto part = route.At(p);
        for (size_t e = 0; e < part->GetPartsCount(); ++e)
        {
            const auto element = part->GetPart(e);
            const std::vector<Library::LONGPOSITION>& geometry = element->Geometry().Raw();
            if (element->GetInverseGeometry())
                points.insert(points.end(), geometry.rbegin(), geometry.rend());
            else
                points.insert(points.end(), geometry.begin(), geometry.end());
        }
    }
    return points;
}
}  // namespace MorvaTest
