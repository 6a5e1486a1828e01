/*
 * Joins the geometries of a part's elements into one polyline whose points carry their distance
 * along the route; a part without elements gives an empty one.
 */
#include "Map/Source/Map/Groups/World/Route/RoutePartPoints.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Geo/Geometry.h"

#include <cstddef>

namespace Map
{
std::vector<CPathPoint> RoutePartPoints(const Routing::CTrackWPPartInterface& part, double start)
{
    std::vector<CPathPoint> points;
    double distance = start;
    // Marks that no point is kept yet, so the first one gets start itself: from 1000, points 30 m
    // apart get 1000, 1030 and 1060.
    Library::LONGPOSITION previous = Library::LONGPOSITION::Invalid;
    for (size_t e = 0; e < part.GetPartsCount(); ++e)
    {
        const Routing::CWPPartElementInterface* element = part.GetPart(e);
        if (element == nullptr)
            continue;
        const Routing::IGeometryView& view = element->Geometry().GetMatchingView(element->GetFromXYPosition());
        // Every element but the first starts at the joint that ends the one before.
        for (size_t i = e == 0 ? 0 : 1; i < view.Size(); ++i)
        {
            const Library::LONGPOSITION& position = view[i];
            // previous stays the last point kept, so a dropped repeat adds nothing to the
            // distance.
            if (position == previous)
                continue;
            if (previous.IsValid())
                distance += Library::Geometry::HaversineDistance(previous, position);
            points.push_back({position, distance});
            previous = position;
        }
    }
    return points;
}
}  // namespace Map
