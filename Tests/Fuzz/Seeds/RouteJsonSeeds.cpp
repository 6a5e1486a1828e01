// Seeds of the route JSON readers, written by the records' own writers: a junction, a route element with its
// points, the plain routing settings, and a junction with a country that is no code; and the whole-route forms of
// a route over the map the route forms target loads, offline and online.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/Routes/PictureRoute.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionBaseData.h"
#include "Routing/Source/Routing/Track/RouteJson/RouteSerialize.h"

#include "Root/Source/Json/JSONObject.h"

namespace MorvaFuzz
{
void WriteRouteJsonSeeds(const CSeedFolder& seeds)
{
    constexpr const char* kTarget = "RouteJsonFuzzer";

    Routing::CJunctionBaseData junction;
    junction.position = {742000, 4374000};
    junction.type = Routing::CJunctionBaseData::JTRight;
    junction.nextRoad = "Main Street";
    junction.fromStartDistance = 1234.9;
    junction.iso = Library::CIso("deu");
    Root::JSONObject junctionJson;
    junction.SerializeToJson(junctionJson);
    seeds.Add(kTarget, "junction", junctionJson.ToCString().GetBuffer());
    seeds.Add(kTarget, "junction-bad-iso", R"({"type":"2","iso":"de"})");

    CGraphElement graph;
    graph.m_nRoadOffset = 4711;
    graph.SetIso(Library::CIso("deu"));
    graph.SetFromPosition({742000, 4374000, 35});
    RouteCompute::Track::CWPPartElementCommon element(graph);
    element.SetGeometry({{-12020, 3850}, {-12030, 3860}});
    Root::JSONObject elementJson;
    element.SerializeToJson(elementJson);
    seeds.Add(kTarget, "element", elementJson.ToCString().GetBuffer());

    Root::JSONObject settingsJson;
    Routing::CRoutingSettings(false).SerializeToJson(settingsJson);
    seeds.Add(kTarget, "settings", settingsJson.ToCString().GetBuffer());

    constexpr const char* kFormsTarget = "RouteFormsFuzzer";
    const std::shared_ptr<Routing::IRoute> route = CPictureRoute::Get().Route();
    seeds.Add(kFormsTarget, "brief", Routing::RouteSerialize::BasicRouteInfo::ToJsonString(route).GetBuffer());
    seeds.Add(kFormsTarget, "whole", Routing::RouteSerialize::BasicRouteFormat::ToJsonString(route).GetBuffer());
    seeds.Add(kFormsTarget, "debug", Routing::RouteSerialize::DebugRouteInfo::ToJsonString(route).GetBuffer());

    constexpr const char* kStoredTarget = "StoredRouteFuzzer";
    seeds.Add(kStoredTarget, "brief", Routing::RouteSerialize::BasicRouteInfo::ToJsonString(route).GetBuffer());
    seeds.Add(kStoredTarget, "whole", Routing::RouteSerialize::BasicRouteFormat::ToJsonString(route).GetBuffer());

    // An online route, whose ends need no road: its last end moved off the map.
    Root::JSONObject online;
    online.Load(Routing::RouteSerialize::BasicRouteFormat::ToJsonString(route).GetBuffer());
    online["service"] = static_cast<int>(Routing::Morva);
    Root::JSONObject& end = online["parts"][1ul]["to"];
    for (Root::JSONObject* position : {&end["referencePosition"], &end["snappedRoad"]["snappedPosition"]})
    {
        (*position)["lX"] = 0;
        (*position)["lY"] = 0;
    }
    for (const char* target : {kFormsTarget, kStoredTarget})
        seeds.Add(target, "whole-online", online.ToCString().GetBuffer());
}
}  // namespace MorvaFuzz
