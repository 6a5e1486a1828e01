/*
 * Saves routes as JSON text and restores them, in three independent forms: the inputs of a
 * computation, the computed parts, and the debugging records of those parts. Each reader parses
 * the text, builds everything in local objects and touches its target only once all entries have
 * been read, which is what keeps the target intact on failure. Exceptions from reading the entries
 * are caught, logged and turned into false. Debugging records attach to parts that already exist,
 * so the route's parts must be restored before its records.
 */
#include "Routing/Source/Routing/Track/RouteJson/RouteSerialize.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <optional>

namespace Routing::RouteSerialize
{
namespace
{
using PartPtr = std::shared_ptr<CTrackWPPartInterface>;

// The parsed text, or nothing (logged) for text that is no JSON.
std::optional<Root::JSONObject> Parse(const Root::CString& text)
{
    Root::JSONObject json;
    if (text.IsEmpty() || !json.Load(text.GetBuffer()))
    {
        MORVA_LOG(Warn) << "Route de-serialization: Trying to load invalid JSON!";
        return std::nullopt;
    }
    return json;
}

// Writes the keys that PartFromJson looks up, so a key renamed here must be renamed there as well.
// A missing list, length or duration does not fail the reader; it is passed over, and the loss
// would go unnoticed.
Root::JSONObject PartToJson(const CTrackWPPartInterface& part)
{
    Root::JSONObject json;
    for (size_t i = 0; i < part.GetPartsCount(); ++i)
    {
        Root::JSONObject element;
        part.GetPart(i)->SerializeToJson(element);
        json["geometries"].AddToArray(element);
    }
    for (size_t i = 0; i < part.GetJunctionsCount(); ++i)
    {
        Root::JSONObject junction;
        part.GetJunctionAt(static_cast<int>(i))->SerializeToJson(junction);
        json["junctions"].AddToArray(junction);
    }
    // Both requests go into the part's own object, told apart by the names "from" and "to", and
    // are read back from the same level.
    part.GetFromRequest().SerializeToJson(json, "from");
    part.GetToRequest().SerializeToJson(json, "to");
    json["isPassed"] = part.IsPassed();
    json["length"] = part.GetLength();
    json["duration"] = part.GetDuration();
    return json;
}

// The part of one part object made again on the loaded maps; null when it cannot be made or read. Throws what
// the request reader throws.
PartPtr PartFromJson(Root::JSONObject& json, const CRoutingSettings& settings, const RouteCompute::RoutingMaps& maps)
{
    RouteCompute::MapReaderServiceProvider provider(maps);
    const CComputeRequest from = CComputeRequest::DeserializeFromJson(json, "from", maps.manager);
    const CComputeRequest to = CComputeRequest::DeserializeFromJson(json, "to", maps.manager);
    const CRouteComputeSettings compute(settings);
    // The waypoints are not stored; they are made anew from the two requests on the given maps,
    // and the part's kind follows from the "from" request.
    PartPtr part = RouteCompute::PathUtils::CreatePath(
        from.GetRoutePartType(), false, RouteCompute::Track::CWaypoint::Create(provider, from, compute),
        RouteCompute::Track::CWaypoint::Create(provider, to, compute), settings, json["isPassed"].GetValueAsBool());
    if (!part)
    {
        return nullptr;
    }
    // The list may be absent: the writer creates it with the first element, so a part without
    // elements has none.
    if (const Root::JSONObject* elements = json.GetNode("geometries"))
    {
        for (const auto& entry : elements->GetArray())
        {
            auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>();
            if (!element->DeserializeFromJson(*entry))
            {
                // Returning here drops the half-filled part, and the caller then gives up the
                // whole text.
                return nullptr;
            }
            part->AppendElement(std::move(element));
        }
    }
    if (const Root::JSONObject* junctions = json.GetNode("junctions"))
    {
        // The records are gathered first and handed over in one call, so an unreadable one ends
        // the read before the part receives any junction.
        std::vector<std::shared_ptr<CJunctionBaseData>> records;
        for (const auto& entry : junctions->GetArray())
        {
            records.push_back(std::make_shared<CJunctionBaseData>());
            if (!records.back()->DeserializeFromJson(*entry))
            {
                return nullptr;
            }
        }
        part->CopyJunctions(records);
    }
    // Without a stored length the part keeps the one it has at this point; the duration below is
    // treated alike.
    if (json.GetNode("length"))
    {
        part->SetLength(json["length"].GetValueAsDouble());
    }
    if (json.GetNode("duration"))
    {
        part->SetDuration(json["duration"].GetValueAsDouble());
    }
    // Validation comes last, when the elements, junctions and both totals are in place.
    part->Validate();
    return part;
}
}  // namespace

Root::CString BasicRouteInfo::ToJsonString(const std::shared_ptr<IRoute>& route)
{
    Root::JSONObject json;
    const std::vector<CComputeRequest> requests = route->GetRawRequests();
    // Without requests the result is the text of an empty object, which FromJsonString refuses
    // because it has no "requests".
    if (requests.empty())
    {
        MORVA_LOG(Error) << "Serialization BasicRouteInfo: Empty input!";
        return json.ToCString();
    }
    // The settings lie at the top level beside "requests", and the reader takes them from the same
    // object.
    route->GetRoutingSettings().SerializeToJson(json);
    for (const CComputeRequest& request : requests)
    {
        Root::JSONObject entry;
        // Each request sits in an entry of its own under "from", the destination included; the
        // reader uses that one name for all of them.
        request.SerializeToJson(entry, "from");
        json["requests"].AddToArray(entry);
    }
    return json.ToCString();
}

bool BasicRouteInfo::FromJsonString(Brief& out, const Root::CString& text, const RouteCompute::RoutingMaps& maps)
{
    std::optional<Root::JSONObject> json = Parse(text);
    // Text that did not parse and text without "requests" both end up as null here and share one
    // exit.
    const Root::JSONObject* entries = json ? json->GetNode("requests") : nullptr;
    if (!entries)
    {
        return false;
    }
    std::vector<CComputeRequest> requests;
    try
    {
        for (const auto& entry : entries->GetArray())
        {
            requests.push_back(CComputeRequest::DeserializeFromJson(*entry, "from", maps.manager));
        }
    }
    catch (const std::exception& error)
    {
        MORVA_LOG(Warn) << "Route de-serialization: " << error.what();
        return false;
    }
    if (requests.empty())
    {
        return false;
    }
    // The settings are passed on as a future and not waited for here.
    out = {std::move(requests), CRoutingSettings::DeserializeFromJson(*json, maps.facade)};
    return true;
}

Root::CString BasicRouteFormat::ToJsonString(const std::shared_ptr<IRoute>& route)
{
    // A failed check only logs a warning; the route is written all the same.
    if (!route->IsGeometryValid())
    {
        MORVA_LOG(Warn) << "Geometry did not pass validation check during serialization. This could mean "
                           "discontinuous geometry but also happens when serializing online route.";
    }
    Root::JSONObject json;
    // Of the routing settings only these two are stored. The reader starts from the default
    // settings and overwrites just them, so parts are made again with defaults for the rest.
    json["service"] = static_cast<int>(route->GetRoutingSettings().m_eService);
    json["vehicleType"] = static_cast<int>(route->GetRoutingSettings().m_eVehicle);
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        json["parts"].AddToArray(PartToJson(*route->At(i)));
    }
    return json.ToCString();
}

// Every part is read before the route changes: a route with a leg missing would look valid and be wrong.
bool BasicRouteFormat::FromJsonString(const std::shared_ptr<IRoute>& route, const Root::CString& text,
                                      const RouteCompute::RoutingMaps& maps)
{
    std::optional<Root::JSONObject> json = Parse(text);
    if (!json)
    {
        return false;
    }
    CRoutingSettings settings = CRoutingSettings::GetDefaultSettings();
    settings.m_eService = static_cast<ERouteService>((*json)["service"].GetValueAsInt());
    settings.m_eVehicle = static_cast<ERouteVehicle>((*json)["vehicleType"].GetValueAsInt());
    std::vector<PartPtr> parts;
    // Text without "parts" is accepted and empties the route, matching what the writer gives for a
    // route that has no parts.
    if (const Root::JSONObject* entries = json->GetNode("parts"))
    {
        try
        {
            for (const auto& entry : entries->GetArray())
            {
                parts.push_back(PartFromJson(*entry, settings, maps));
                // One part that cannot be made fails the whole read, while the route still holds
                // its old parts.
                if (!parts.back())
                {
                    return false;
                }
            }
        }
        catch (const std::exception& error)
        {
            MORVA_LOG(Warn) << "Route de-serialization: " << error.what();
            return false;
        }
    }
    // All parts exist by now, so the old ones can go; the new ones are added in the order of the
    // text, which is the order of travel they were written in.
    route->Clear();
    for (const PartPtr& part : parts)
    {
        route->PushBack(part);
    }
    return true;
}

Root::CString DebugRouteInfo::ToJsonString(const std::shared_ptr<IRoute>& route)
{
    // One entry per part, empty for a part without records, so that the entries still match their parts when only
    // some have records.
    Root::JSONObject json;
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        const PartPtr part = route->At(i);
        Root::JSONObject entry;
        // A part without records leaves its entry without "forwardCompute", and the reader takes
        // that missing key as the sign for none.
        if (part->HasDebugInfo())
        {
            part->GetDebugInfo()->ToJson(entry, "forwardCompute");
        }
        json["parts"].AddToArray(entry);
    }
    return json.ToCString();
}

bool DebugRouteInfo::FromJsonString(const std::shared_ptr<IRoute>& route, const Root::CString& text)
{
    std::optional<Root::JSONObject> json = Parse(text);
    const Root::JSONObject* entries = json ? json->GetNode("parts") : nullptr;
    // Entries are matched to parts by index alone, so the counts must be equal: a route of three
    // parts refuses a text with two entries.
    if (!entries || entries->GetArray().size() != route->PartCount())
    {
        return false;
    }
    std::vector<std::shared_ptr<RouteCompute::RouteExtendedInfoContainerImpl>> read;
    try
    {
        for (const auto& entry : entries->GetArray())
        {
            if (!entry->GetNode("forwardCompute"))
            {
                // The null holds the place, so that read[i] still belongs to part i. If only the
                // second of three entries lacks records, read is record, null, record.
                read.push_back(nullptr);
                continue;
            }
            read.push_back(std::make_shared<RouteCompute::RouteExtendedInfoContainerImpl>());
            read.back()->FromJson(*entry, "forwardCompute");
        }
    }
    catch (const std::exception& error)
    {
        MORVA_LOG(Error) << "Route de-serialization: " << error.what();
        return false;
    }
    // The route is changed only from here on, after every entry has been read. A part whose slot
    // is null is left alone and keeps any records it already had.
    for (size_t i = 0; i < read.size(); ++i)
    {
        if (read[i])
        {
            *route->At(i)->CreateForwardDebugInfo() = std::move(*read[i]);
        }
    }
    return true;
}
}  // namespace Routing::RouteSerialize
