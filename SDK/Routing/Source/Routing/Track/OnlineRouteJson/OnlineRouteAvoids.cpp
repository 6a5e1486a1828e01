/*
 * Reads the avoid lists of an online route object into the route and holds the member lookup that
 * the other section readers share. ParseAvoids finds both lists through Member and passes each to
 * its own Apply function, which empties the target before filling it from the list. Entries are
 * either a bare kind such as "tolls" or a country form such as "aut:tolls", which
 * ParseCountryAvoid takes apart. Unknown texts are passed over, while a code that CIso rejects
 * throws out of ParseAvoids.
 */
#include "Routing/Source/Routing/Track/OnlineRouteJson/Internal/OnlineRouteSections.h"

#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace Routing::RouteSerialize::OnlineRoute
{
namespace
{
// A country avoid as the form writes it: "aut:tolls".
struct CountryAvoid
{
    Library::CIso iso;
    CAvoids::ECountryAvoid kind;
};

// The kinds a route-wide or a per-country avoid may name; special areas only among the available ones.
bool IsAvoidKind(std::string_view kind, bool specialArea)
{
    return kind == "country" || kind == "tolls" || kind == "ferries" || kind == "highways" || kind == "unpaved" ||
           (specialArea && kind == "specialarea");
}

// Three to ten letters or digits, a colon and a kind; the code then has to be a country code (or throws
// std::invalid_argument).
std::optional<CountryAvoid> ParseCountryAvoid(std::string_view text, bool specialArea)
{
    // The index of the first colon is also the length of the code: in "aut:tolls" it is 3, leaving
    // "tolls" as the kind. A second colon ends up in the kind, so "aut:tolls:x" is refused.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 3 || colon > 10 ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
    {
        return std::nullopt;
    }
    const std::string_view kind = text.substr(colon + 1);
    // Checked before the code is converted, so an entry with an unknown kind gives an empty result
    // and cannot throw, whatever its code.
    if (!IsAvoidKind(kind, specialArea))
    {
        return std::nullopt;
    }
    // The code is copied into a std::string because a part of a string_view has no terminating
    // null for c_str() to rely on.
    return CountryAvoid{Library::CIso(std::string(text.substr(0, colon)).c_str()),
                        CAvoids::FromString(Root::CString(std::string(kind)))};
}

void SetRouteWideAvoid(CRoutingSettings& settings, CAvoids::ECountryAvoid kind)
{
    switch (kind)
    {
    case CAvoids::tolls:
        settings.m_bAvoidTollRoads = true;
        break;
    case CAvoids::ferries:
        settings.m_bAvoidFerries = true;
        break;
    case CAvoids::highways:
        settings.m_bAvoidMotorways = true;
        break;
    case CAvoids::unpaved:
        settings.m_bAvoidUnPavedRoads = true;
        break;
    default:  // "country" names no route-wide avoid
        break;
    }
}

// The list replaces the avoids the settings held: an empty list switches off the five flags and
// clears the country avoids. Entries that match neither form are skipped without a message. A
// throw midway leaves the settings partly filled.
void ApplyActiveAvoids(const Root::JSONObject& active, CRoutingSettings& settings)
{
    settings.m_bAvoidTollRoads = false;
    settings.m_bAvoidMotorways = false;
    settings.m_bAvoidSpecialArea = false;
    settings.m_bAvoidUnPavedRoads = false;
    settings.m_bAvoidFerries = false;
    settings.m_mapCountryAvoids.clear();
    for (const auto& entry : active.GetArray())
    {
        const std::string text(entry->GetValueAsString().GetBuffer());
        if (IsAvoidKind(text, /*specialArea=*/false))
        {
            SetRouteWideAvoid(settings, CAvoids::FromString(Root::CString(text)));
        }
        else if (const std::optional<CountryAvoid> avoid = ParseCountryAvoid(text, /*specialArea=*/false))
        {
            // Kinds for the same country gather under one key: "aut:tolls" and "aut:ferries" both
            // land under "aut".
            settings.m_mapCountryAvoids[avoid->iso].insert(avoid->kind);
        }
    }
}

// Keeps the order of the list and repeated entries. Only the country form counts here, so a bare
// "tolls" is logged as unknown.
void ApplyAvailableAvoids(const Root::JSONObject& available, IRoute::CountryAvoids& avoids)
{
    avoids.clear();
    for (const auto& entry : available.GetArray())
    {
        if (const std::optional<CountryAvoid> avoid =
                ParseCountryAvoid(entry->GetValueAsString().GetBuffer(), /*specialArea=*/true))
        {
            avoids.emplace_back(avoid->iso, avoid->kind);
        }
        else
        {
            MORVA_LOG(Error) << "ParseAvoids unknown avoid type";
        }
    }
}
}  // namespace

// Folds a missing node and a node that does not exist into null, so callers need a single test.
Root::JSONObject* Member(const Root::JSONObject& object, const char* key)
{
    Root::JSONObject* member = object.GetNode(Root::CString(key));
    return member && member->Exists() ? member : nullptr;
}

void ParseAvoids(Root::JSONObject& routeObject, const std::shared_ptr<IRoute>& route)
{
    const Root::JSONObject* active = Member(routeObject, "activeAvoids");
    const Root::JSONObject* available = Member(routeObject, "availableAvoids");
    if (!active || !available)
    {
        MORVA_LOG(Warn) << "OnlineFormatRouteFromJson - avoids not properly set";
    }
    // Each list is applied on its own, so the warning above stops neither. Without "activeAvoids"
    // the route keeps the avoids already in its settings.
    if (active)
    {
        ApplyActiveAvoids(*active, route->GetRoutingSettings());
    }
    if (available)
    {
        ApplyAvailableAvoids(*available, route->GetRawAvoids());
    }
}
}  // namespace Routing::RouteSerialize::OnlineRoute
