#include "Routing/Source/Routing/Track/OnlineRouteJson/OnlineRouteFormat.h"

#include "Routing/Source/Routing/Track/OnlineRouteJson/Internal/OnlineRouteSections.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Routing::RouteSerialize
{
namespace
{
using Element = RouteCompute::Track::CWPPartElementCommon;
using OnlineRoute::Member;

// The height the graph elements of an online route carry at both ends.
constexpr int32_t kOnlineElementHeight = 3;

// The map codes of a route's steps: both carry over from step to step and from leg to leg.
struct MapCodes
{
    Library::CIso current;
    Library::CIso previous;
};

Root::CString Text(const Root::JSONObject* object, const char* key)
{
    const Root::JSONObject* member = object ? Member(*object, key) : nullptr;
    return member ? member->GetValueAsString() : Root::CString();
}

// A request at a leg's end as an online service gives it: a point and nothing bound to the road network.
CComputeRequest EndRequest(const Library::LONGPOSITION& point)
{
    return CComputeRequest(nullptr, point, point, 0, Exact, CarBasic, Library::Heading::Invalid, Root::CString(), 0.0,
                           Library::LONGRECT::Invalid);
}

// The route element of step index in its leg; fills the junction at its end. Throws std::runtime_error for a step
// without points, std::invalid_argument for an "iso" that is no code.
std::unique_ptr<Element> ReadStep(Root::JSONObject& step, uint32_t index, double& distance, double& time,
                                  MapCodes& codes, std::vector<std::shared_ptr<CJunctionBaseData>>& junctions)
{
    std::vector<Library::LONGPOSITION> points;
    Library::CGooglePolyline::Decode(Text(&step, "geometry"), points);
    if (points.empty())
    {
        throw std::runtime_error("a step without points");
    }
    const double length = RouteCompute::PathUtils::GetPathLength(points);
    const int duration = step["duration"].GetValueAsInt();
    const Root::JSONObject* instruction = Member(step, "instruction");

    auto element = std::make_unique<Element>();
    CGraphElement& graph = element->GetElementInfo();
    graph.m_nRoadOffset = CGraphElement::kNoOffset;  // no map road
    graph.SetFromPosition({points.front(), kOnlineElementHeight});
    graph.SetToPosition({points.back(), kOnlineElementHeight});
    graph.m_dLength = length;
    if (const Root::JSONObject* iso = Member(step, "iso"))
    {
        codes.current = Library::CIso(iso->GetValueAsString().GetBuffer());
        graph.SetIso(codes.current);
    }
    element->SetFromStartDistance(distance);
    element->SetFromStartTime(time);
    element->SetDuration(duration);
    element->SetJunctionIndex(index);
    distance += length;

    std::shared_ptr<CJunctionBaseData> junction =
        BuildJunctionInfo(GetJunctionType(Text(instruction, "type")), GetJunctionInfo(Text(instruction, "info")),
                          Text(instruction, "fromStreet"), Text(instruction, "nextStreet"),
                          Text(instruction, "roundaboutExit"), points.back(), distance, codes.previous, codes.current);
    codes.previous = codes.current;
    junction->incomingElementIndex = index;
    junctions.push_back(std::move(junction));
    element->SetGeometry(std::move(points));
    time += duration;
    return element;
}

// The route part of one leg. Throws std::runtime_error for a leg without steps or one whose ends cannot be
// placed, and what ReadStep throws.
std::shared_ptr<CTrackWPPartInterface> ReadLeg(Root::JSONObject& leg, const CRoutingSettings& settings,
                                               RouteCompute::MapReaderServiceProvider& provider, MapCodes& codes)
{
    const Root::JSONObject::ElementList& steps = leg["parts"].GetArray();
    if (steps.empty())
    {
        throw std::runtime_error("a leg without steps");
    }
    std::vector<std::unique_ptr<Element>> elements;
    std::vector<std::shared_ptr<CJunctionBaseData>> junctions;
    double distance = 0.0;
    double time = 0.0;
    for (size_t i = 0; i < steps.size(); ++i)
    {
        elements.push_back(ReadStep(*steps[i], static_cast<uint32_t>(i), distance, time, codes, junctions));
    }

    const CRouteComputeSettings compute(settings);
    const CComputeRequest from = EndRequest(elements.front()->Geometry().Raw().front());
    const CComputeRequest to = EndRequest(elements.back()->Geometry().Raw().back());
    std::shared_ptr<CTrackWPPartInterface> part = RouteCompute::PathUtils::CreatePath(
        from.GetRoutePartType(), /*alternative=*/false, RouteCompute::Track::CWaypoint::Create(provider, from, compute),
        RouteCompute::Track::CWaypoint::Create(provider, to, compute), settings, /*passed=*/false);
    if (!part)
    {
        throw std::runtime_error("a leg whose ends are not on the road network");
    }
    for (std::unique_ptr<Element>& element : elements)
    {
        part->AppendElement(std::move(element));
    }
    part->CopyJunctions(junctions);
    part->SetLength(distance);
    part->SetDuration(time);
    part->Validate();
    return part;
}

// One route, or null (logged) when it cannot be read. Whatever a reader throws stays here: a reply is outside
// bytes, and its routes are read on a worker pool that must not see an exception.
std::shared_ptr<IRoute> OnlineFormatRouteFromJson(const CRoutingSettings& settings, Root::JSONObject& routeObject,
                                                  const RouteCompute::RoutingMaps& maps)
{
    try
    {
        auto route = std::make_shared<RouteCompute::CRoute>(settings.m_eService, settings);
        OnlineRoute::ParseAvoids(routeObject, route);
        const Root::JSONObject::ElementList& legs = routeObject["wpparts"].GetArray();
        if (legs.empty())
        {
            throw std::runtime_error("a route without legs");
        }
        RouteCompute::MapReaderServiceProvider provider(maps);
        MapCodes codes;
        for (const auto& leg : legs)
        {
            route->PushBack(ReadLeg(*leg, settings, provider, codes));
        }
        route->Computed(true);
        OnlineRoute::ParseTraffic(routeObject, route);
        return route;
    }
    catch (const std::exception& error)
    {
        MORVA_LOG(Error) << "Unable to parse route json!";
        MORVA_LOG(Debug) << "Online route: " << error.what();
        return nullptr;
    }
}
}  // namespace

std::vector<std::shared_ptr<IRoute>> OnlineRouteFormat::FromJson(const CRoutingSettings& settings,
                                                                 Root::JSONObject& json,
                                                                 const RouteCompute::RoutingMaps& maps)
{
    std::vector<Root::JSONObject*> objects;
    if (Root::JSONObject* route = Member(json, "route"))
    {
        objects.push_back(route);
    }
    else if (Root::JSONObject* routes = Member(json, "routes"))
    {
        for (const auto& entry : routes->GetArray())
        {
            objects.push_back(entry.get());
        }
    }
    std::vector<std::shared_ptr<IRoute>> result;
    for (Root::JSONObject* object : objects)
    {
        if (std::shared_ptr<IRoute> route = OnlineFormatRouteFromJson(settings, *object, maps))
        {
            result.push_back(std::move(route));
        }
        else
        {
            MORVA_LOG(Error) << "Unable to convert json to route";
        }
    }
    return result;
}
}  // namespace Routing::RouteSerialize
