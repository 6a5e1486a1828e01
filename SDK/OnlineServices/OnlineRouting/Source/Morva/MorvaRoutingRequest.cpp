/*
 * Turns a list of compute requests and the routing settings into one directions URL and hands it
 * to ExchangeRoutes with the two functions that read the outcome. Calculate first rejects
 * waypoints that lie too close together, then GetUrl writes origin, destination, vias and start
 * conditions from the requests and ends with the text of RouteSettingsAttributes. A list too short
 * for a route comes out as an empty URL, which ExchangeRoutes answers with a failure without
 * sending. Values that vary as text pass through Encoded, separators included, so none of them can
 * break up the query.
 */
#include "OnlineServices/OnlineRouting/Source/Morva/MorvaRouting.h"

#include "OnlineServices/OnlineRouting/Source/Provider/RouteExchange.h"

#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "Library/Source/Codecs/Uri.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"

#include <cstdint>
#include <string>

namespace OnlineRouting
{
namespace
{
using EResult = Routing::CComputeStatus::EResult;

// Seconds between 1970-01-01 and 2001-01-01, the engine's epoch.
constexpr uint32_t kUnixSecondsAtEngineEpoch = 978307200;
// Squared planar distance, in position units, below which two consecutive waypoints are one place.
constexpr double kTooCloseSquared = 400.0;

// ExchangeRoutes calls this for any status but success, for a cancelled or dropped request with
// the error status, and for its own deadline with the time-out status. Only being offline and
// timing out keep results of their own.
EResult MorvaFailure(ELowHttpResponseStatus status)
{
    switch (status)
    {
    case eLowHttpStatusOffline:
        return Routing::CComputeStatus::csEOnlineNotPossible;
    case eLowHttpStatusTimeout:
        return Routing::CComputeStatus::csEOnlineTimeout;
    default:
        return Routing::CComputeStatus::csEOnlineRequestFailed;
    }
}

Root::CString Encoded(const Root::CString& text)
{
    return Library::Uri::EncodeURIComponent(text);
}

template <class Strings> Root::CString Join(const Strings& strings, const Root::CString& separator)
{
    Root::CString text;
    // A flag rather than a test for empty text, so that an empty first string still gets its
    // separator: "" and "a" joined with "|" give "|a".
    bool first = true;
    for (const Root::CString& string : strings)
    {
        if (!first)
        {
            text += separator;
        }
        text += string;
        first = false;
    }
    return text;
}
}  // namespace

Root::CString join(const std::vector<Root::CString>& strings, const Root::CString& separator)
{
    return Join(strings, separator);
}

Root::CString join(const std::set<Root::CString>& strings, const Root::CString& separator)
{
    return Join(strings, separator);
}

std::shared_ptr<Library::CHttpRequest>
COnlineRoutingMorva::Calculate(const Routing::CRoutingSettings& settings,
                               const std::vector<Routing::CComputeRequest>& requests, RoutesCallback callback) const
{
    // With fewer than two requests there is no pair to compare, so this is false and the empty URL
    // below makes ExchangeRoutes report the failure.
    if (TooClose(requests))
    {
        callback(Routing::CComputeStatus::csEFromAndToPointsTooClose, {});
        return nullptr;
    }
    // The settings are captured by value because the answer is parsed on the pool after this call
    // has returned, when the caller's reference may be gone.
    ReplyReader reader{MorvaFailure, [settings](Root::JSONObject& form, const Root::CString& text)
                       { return ParseResponse(form, text, settings); }};
    return ExchangeRoutes(GetUrl(settings, requests), m_setup, settings, m_maps, std::move(reader),
                          std::move(callback));
}

Root::CString COnlineRoutingMorva::GetUrl(const Routing::CRoutingSettings& settings,
                                          const std::vector<Routing::CComputeRequest>& requests) const
{
    if (requests.size() < 2)
    {
        return Root::CString();
    }
    std::vector<Root::CString> vias;
    // The first and last requests are origin and destination; four requests give requests 1 and 2
    // as vias, two give none.
    for (size_t i = 1; i + 1 < requests.size(); ++i)
    {
        vias.push_back(FormatCoord(requests[i].GetReferencePosition()));
    }
    const Routing::CComputeRequest& first = requests.front();
    Root::CString url = m_setup.origin;
    // Coordinates go latitude first: lX 1710674 and lY 4814816 become "48.14816,17.10674", with
    // the comma then encoded as %2C.
    url += Root::CString("/v1/api/directions?origin=") + Encoded(FormatCoord(first.GetReferencePosition())) +
           "&destination=" + Encoded(FormatCoord(requests.back().GetReferencePosition())) +
           "&steps=true&key=" + Encoded(m_setup.key) +
           "&vehicle_type=" + Encoded(settings.m_eVehicle == Routing::Pedestrian ? "pedestrian" : "car");
    Root::CString parameter;
    // Heading and departure come from the first request alone; an invalid angle leaves the
    // parameter out.
    if (first.GetAngleOnSnappedRoad().IsValid())
    {
        parameter.Format("&vehicle_heading=%d", static_cast<int>(first.GetAngleOnSnappedRoad().Get()));
        url += parameter;
    }
    if (!vias.empty())
    {
        // Joined first and encoded once, so the separators travel as %7C inside a single value.
        url += Root::CString("&waypoints=") + Encoded(join(vias, "|"));
    }
    url += settings.m_bCanUseTraffic ? "&traffic=true" : "&traffic=false";
    url += "&speed_profiles=true";
    // Unsigned 32-bit arithmetic, as the service reads it.
    const uint32_t departure = first.GetStartTime() + kUnixSecondsAtEngineEpoch;
    // A start time of 0 is sent as 978307200. One of 3316660096, which is -978307200 in signed 32
    // bits, wraps the sum to 0 and sends no departure time.
    if (departure != 0)
    {
        parameter.Format("&departure_time=%u", departure);
        url += parameter;
    }
    return url + RouteSettingsAttributes(settings);
}

Root::CString COnlineRoutingMorva::RouteSettingsAttributes(const Routing::CRoutingSettings& settings)
{
    Root::CString text;
    if (settings.m_bComputeAlternatives)
    {
        text += "&compute_alternatives=true";
    }
    // A set, so an avoid is sent once and the order in the URL doesn't depend on the order in
    // which the settings are walked.
    std::set<Root::CString> avoids;
    const std::pair<bool, const char*> flags[] = {
        {settings.m_bAvoidTollRoads, "tolls"},
        {settings.m_bAvoidMotorways, "highways"},
        {settings.m_bAvoidSpecialArea, "congestioncharges"},
        {settings.m_bAvoidUnPavedRoads, "unpaved"},
        {settings.m_bAvoidFerries, "ferries"},
    };
    for (const auto& [set, avoid] : flags)
    {
        if (set)
        {
            avoids.insert(avoid);
        }
    }
    for (const auto& [iso, kinds] : settings.m_mapCountryAvoids)
    {
        for (const Routing::CAvoids::ECountryAvoid kind : kinds)
        {
            // A country's avoid carries its country text and a colon in front, which keeps it
            // apart from the plain avoids in the same list.
            avoids.insert(Root::CString(iso.GetText()) + ":" + Routing::CAvoids::ToString(kind));
        }
    }
    if (!avoids.empty())
    {
        text += Root::CString("&avoid=") + Encoded(join(avoids, "|"));
    }
    return text + "&return_possible_avoids=true";
}

Root::CString COnlineRoutingMorva::FormatCoord(const Library::LONGPOSITION& position)
{
    return CoordinateText(position);
}

bool COnlineRoutingMorva::TooClose(const std::vector<Routing::CComputeRequest>& requests)
{
    for (size_t i = 1; i < requests.size(); ++i)
    {
        const Library::LONGPOSITION& a = requests[i - 1].GetReferencePosition();
        const Library::LONGPOSITION& b = requests[i].GetReferencePosition();
        // Converted before subtracting, so that neither the difference nor its square can overflow
        // an integer.
        const double dx = static_cast<double>(a.lX) - static_cast<double>(b.lX);
        const double dy = static_cast<double>(a.lY) - static_cast<double>(b.lY);
        // The limit itself is far enough: 12 and 16 units apart give 144 + 256 = 400 and pass, 12
        // and 15 give 369 and are too close.
        if (dx * dx + dy * dy < kTooCloseSquared)
        {
            return true;
        }
    }
    return false;
}
}  // namespace OnlineRouting
