/*
 * Sets up a route part from two requests, picks the executor that computes it, and turns a part
 * into one line of text that a test can compare with a literal. The part has to exist first,
 * because the executor is chosen by the vehicle of the part's from request. The text shows the
 * elements the part holds at the moment of the call. The functions keep no state between calls.
 */
#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/ExecutorFactory.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"
#include "Routing/Support/SearchEnds.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <functional>
#include <memory>
#include <string>

namespace RoutingTest
{
// The uncomputed part between two requests, of the start request's vehicle.
inline std::shared_ptr<Routing::CTrackWPPartInterface> PartBetween(RouteCompute::MapReaderServiceProvider& provider,
                                                                   const Routing::CRouteComputeSettings& settings,
                                                                   const Routing::CComputeRequest& from,
                                                                   const Routing::CComputeRequest& to)
{
    // The vehicle is set on a copy, so the caller's settings stay as they were; both waypoints are
    // still built from those.
    Routing::CRoutingSettings routing = settings.m_routingSettings;
    routing.m_eVehicle = from.GetRoutePartType();
    return RouteCompute::PathUtils::CreatePath(
        from.GetRoutePartType(), false, RouteCompute::Track::CWaypoint::Create(provider, from, settings),
        RouteCompute::Track::CWaypoint::Create(provider, to, settings), routing, false);
}

// The executor of the part's vehicle, without traffic.
inline RouteCompute::IComputeExecutor::Ptr ExecutorOf(const Routing::CTrackWPPartInterface& part)
{
    return RouteCompute::ExecutorFactory::GetExecutor(part.GetFromRequest().GetRoutePartType(), NoTrafficAvoids());
}

// The elements of a part by the names of their roads, artificial ones in brackets and those a partial recompute
// found marked with +: "[AB] BC+ CD [DE]".
inline std::string PartText(const Routing::CTrackWPPartInterface& part,
                            const std::function<std::string(const CGraphElement&)>& name)
{
    std::string text;
    for (size_t i = 0; i < part.GetPartsCount(); ++i)
    {
        const Routing::CWPPartElementInterface& element = *part.GetPart(i);
        // The cast gives null for an element of another class, which then gets no +.
        const auto* common = dynamic_cast<const RouteCompute::Track::CWPPartElementCommon*>(&element);
        const std::string road = name(element.GetElementInfo()) + (common && common->IsRecomputePart() ? "+" : "");
        // The + belongs to the road's name, so an artificial element found by a recompute reads
        // "[AB+]". A part without elements gives an empty string.
        text += (text.empty() ? "" : " ") + (element.IsArtificial() ? "[" + road + "]" : road);
    }
    return text;
}

}  // namespace RoutingTest
