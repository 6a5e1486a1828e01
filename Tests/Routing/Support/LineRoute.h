/*
 * Builds a computed route directly from lists of points, with no map loaded and no search run.
 * LinePart turns each point list into one element and keeps a running length, so that elements
 * follow one another in distance and time. LineRoute wraps one such part per entry into an offline
 * route.
 */
#pragma once

#include "Routing/Support/CarSettings.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <memory>
#include <vector>

namespace RoutingTest
{
// The points of one element, in driving direction.
using ElementPoints = std::vector<Library::LONGPOSITION>;

// A computed route part of the elements, with each element's distance from the part's start, its duration
// (secondsPerElement) and its speed category set, and the part's length and duration their sums.
inline std::shared_ptr<Routing::CTrackWPPartInterface> LinePart(const std::vector<ElementPoints>& elements,
                                                                double secondsPerElement = 10.0)
{
    auto part = std::make_shared<Routing::CTrackWPPartInterface>(CarSettings(), nullptr, nullptr, false, false);
    part->SetOwner(Routing::CarBasic);
    double length = 0.0;
    for (const ElementPoints& points : elements)
    {
        CGraphElement graph;
        graph.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
        graph.m_attributes.SetAttribute2(0, 0);
        graph.SetIso(Library::CIso("deu"));
        // The ends come from the first and last point, so each point list must hold at least one
        // point.
        graph.SetFromPosition({points.front().lX, points.front().lY, 0});
        graph.SetToPosition({points.back().lX, points.back().lY, 0});
        auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>(graph);
        element->SetGeometry(ElementPoints(points));
        element->SetFromStartDistance(length);
        // The count is read before the append, so it covers only the elements ahead: at 10 seconds
        // each, the third starts at 20.
        element->SetFromStartTime(secondsPerElement * double(part->GetPartsCount()));
        element->SetDuration(secondsPerElement);
        // Added after the start distance is set, so an element's own length counts only for those
        // behind it. The geometry must be set by now, as the length is taken from it.
        length += element->Geometry().Length();
        part->AppendElement(std::move(element));
    }
    part->SetLength(length);
    part->SetDuration(secondsPerElement * double(elements.size()));
    part->Validate();
    return part;
}

// Each inner list becomes a part at the default 10 seconds per element: lists of two and three
// elements give parts of 20 and 30 seconds.
inline std::shared_ptr<RouteCompute::CRoute> LineRoute(const std::vector<std::vector<ElementPoints>>& parts)
{
    auto route = std::make_shared<RouteCompute::CRoute>(Routing::Offline, CarSettings());
    for (const auto& elements : parts)
        route->AddPartToList(LinePart(elements));
    return route;
}
}  // namespace RoutingTest
