/*
 * Turns a Morva directions answer into the online route form. ParseResponse checks the status,
 * then ReadRoutes builds one waypoint part per leg and adds the traffic and avoids of the route.
 * ReadLeg does the main work: it decodes the leg's polyline and cuts it wherever a step of the
 * route lies on one of its points. The cuts need exact equality, so GetPoint must yield the same
 * integer units as the polyline decoder.
 */
#include "OnlineServices/OnlineRouting/Source/Morva/MorvaRouting.h"

#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Codes/CIso.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

namespace OnlineRouting
{
namespace
{
using Points = std::vector<Library::LONGPOSITION>;

// A node can be found and still not exist, so both are tested and callers have a single null to
// check.
Root::JSONObject* Member(const Root::JSONObject& object, const char* key)
{
    Root::JSONObject* member = object.GetNode(Root::CString(key));
    return member && member->Exists() ? member : nullptr;
}

std::string Text(Root::JSONObject& object, const char* key)
{
    return object[key].GetValueAsString().GetBuffer();
}

// The first point at or after from equal to position; points.size() when there is none.
size_t FindFrom(const Points& points, size_t from, const Library::LONGPOSITION& position)
{
    for (size_t i = from; i < points.size(); ++i)
    {
        if (points[i] == position)
        {
            return i;
        }
    }
    return points.size();
}

// Whole seconds from the leg start to covered metres of it, duration spread by length. A leg of no length puts
// its whole duration on its first element.
double ShareOfDuration(double covered, double legLength, double legDuration)
{
    // Written as a negation so that a length that is not a number also takes this branch instead
    // of reaching the division.
    if (!(legLength > 0.0))
    {
        return legDuration;
    }
    // Truncating the running total, not each share, keeps the rounding from adding up. A leg of
    // 1000 m and 100 s cut at 333, 666 and 1000 m has totals of 33, 66 and 100, so its parts last
    // 33, 33 and 34 s.
    return std::trunc(covered * legDuration / legLength);
}

// Both failures make ReadRoutes give up the whole answer, but only NoElement is logged there as an
// error.
enum class ELeg
{
    Read,
    NoGeometry,
    NoElement,  // no step of the route cut an element off the leg's points
};

// The leg's elements, cut at the route's steps found on its points.
ELeg ReadLeg(Root::JSONObject& leg, const Root::JSONObject::ElementList& steps, Root::JSONObject& wppart)
{
    const Root::CString geometry = leg["route"].GetValueAsString();
    if (geometry.IsEmpty())
    {
        return ELeg::NoGeometry;
    }
    const double duration = leg["duration"]["value"].GetValueAsInt();
    Points points;
    Library::CGooglePolyline::Decode(geometry, points);
    const double length = Routing::IRoute::GetPathLength(points);

    // Index of the last cut. Neighbouring pieces share that point: cuts at 2 and 3 give the points
    // 0 to 2 and then 2 to 3.
    size_t start = 0;
    double covered = 0.0;
    double emitted = 0.0;
    std::optional<Library::CIso> country;
    bool created = false;
    // The steps belong to the whole route, and each leg goes through all of them again. Those of
    // other legs are passed over when their position is not on this leg, but their country still
    // counts, so a later leg starts with the right one.
    for (const auto& entry : steps)
    {
        Root::JSONObject& step = *entry;
        const std::string type = Text(step, "junction_type");
        if (type == "JTStart" || type == "JTStateboundary")
        {
            // Read before the position is looked at, so a step without a place still changes the
            // country. It holds for the following parts until the next such step.
            country = Library::CIso(step["country_code"].GetValueAsString().GetBuffer());
        }
        // A step without a place cannot be found on the leg.
        Root::JSONObject* position = Member(step, "position");
        if (!position)
        {
            continue;
        }
        // The search starts at the last cut, so steps must come in travel order, and a point the
        // leg passes twice cannot pull a cut backwards.
        const size_t found = FindFrom(points, start, COnlineRoutingMorva::GetPoint(position));
        // A step at the last cut would give a piece of a single point. Start and state boundary
        // steps only carry the country and never cut.
        if (found == points.size() || found == start || type == "JTStateboundary" || type == "JTStart")
        {
            continue;
        }
        Points piece(points.begin() + static_cast<std::ptrdiff_t>(start),
                     points.begin() + static_cast<std::ptrdiff_t>(found) + 1);
        covered += Routing::IRoute::GetPathLength(piece);
        const double total = ShareOfDuration(covered, length, duration);

        Root::JSONObject part;
        part["geometry"] = Library::CGooglePolyline::Encode(piece).GetBuffer();
        // Only the time since the last part, as the total counts from the start of the leg.
        part["duration"] = static_cast<int>(total - emitted);
        emitted = total;
        Root::JSONObject& instruction = part["instruction"];
        instruction["type"] = type.c_str();
        instruction["info"] = Text(step, "junction_info").c_str();
        instruction["fromStreet"] = Text(step, "from_road_name").c_str();
        instruction["nextStreet"] = Text(step, "next_road_name").c_str();
        if (const Root::JSONObject* exit = Member(step, "roundabout_exit_index"))
        {
            instruction["roundaboutExit"] = exit->GetValueAsString().GetBuffer();
        }
        if (country)
        {
            part["iso"] = country->GetText();
        }
        wppart["parts"].AddToArray(part);
        start = found;
        created = true;
    }
    return created ? ELeg::Read : ELeg::NoElement;
}

// The avoid kinds of the set global flags, in the order the form lists them.
std::vector<const char*> ActiveKinds(const Routing::CRoutingSettings& settings)
{
    // These names must match those in availableAvoids, which is why PushAvoidsToRoute renames
    // congestion charges to specialarea.
    std::vector<const char*> kinds;
    const std::pair<bool, const char*> flags[] = {
        {settings.m_bAvoidTollRoads, "tolls"},         {settings.m_bAvoidMotorways, "highways"},
        {settings.m_bAvoidUnPavedRoads, "unpaved"},    {settings.m_bAvoidFerries, "ferries"},
        {settings.m_bAvoidSpecialArea, "specialarea"},
    };
    for (const auto& [set, kind] : flags)
    {
        if (set)
        {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// Reads every route of the answer, or returns false at the first one it cannot read. Routes before
// that one are already in the result by then, so the return value has to be checked before the
// result is used.
bool ReadRoutes(Root::JSONObject& answer, Root::JSONObject& out, const Routing::CRoutingSettings& settings)
{
    for (const auto& entry : answer["routes"].GetArray())
    {
        Root::JSONObject& answerRoute = *entry;
        // Present, whatever it holds (an empty object too); nothing has looked it up yet.
        if (!answerRoute.GetNode("route"))
        {
            return false;
        }
        Root::JSONObject route;
        const Root::JSONObject::ElementList& steps = answerRoute["steps"].GetArray();
        for (const auto& leg : answerRoute["legs"].GetArray())
        {
            Root::JSONObject wppart;
            const ELeg read = ReadLeg(*leg, steps, wppart);
            if (read == ELeg::NoElement)
            {
                MORVA_LOG(Error) << "Unable to process route";
            }
            if (read != ELeg::Read)
            {
                return false;
            }
            // One waypoint part per leg, in the order of the answer, which lets the waypoint names
            // be matched to the parts by index.
            route["wpparts"].AddToArray(wppart);
        }
        if (Root::JSONObject* traffic = Member(answerRoute, "traffic"))
        {
            COnlineRoutingMorva::ProcessTraffic(*traffic, route);
        }
        COnlineRoutingMorva::PushAvoidsToRoute(answerRoute, route, settings);
        route["service"] = "morva";
        out["routes"].AddToArray(route);
    }
    return true;
}
}  // namespace

bool COnlineRoutingMorva::ParseResponse(Root::JSONObject& out, const Root::CString& text,
                                        const Routing::CRoutingSettings& settings)
{
    Root::JSONObject answer;
    answer.Load(text.GetBuffer(), text.GetBufferSize());
    // Checked before anything is read, so an answer with another status leaves the result
    // untouched.
    if (answer["status"].GetValueAsString() != "OK")
    {
        return false;
    }
    try
    {
        return ReadRoutes(answer, out, settings);
    }
    catch (const std::exception&)
    {
        MORVA_LOG(Warn) << "Unable to parse morva directions response!";
        return false;
    }
}

void COnlineRoutingMorva::ProcessTraffic(Root::JSONObject& traffic, Root::JSONObject& route)
{
    for (const auto& entry : traffic.GetArray())
    {
        Root::JSONObject section;
        for (const char* key : {"offset", "length", "event", "delay", "jam_factor", "road_class"})
        {
            section[key] = (*entry)[key].GetValueAsInt();
        }
        route["traffic"].AddToArray(section);
    }
}

// Fills two lists of the route: what can be avoided and what is being avoided. The available ones
// come from the answer, from the global flags combined with each avoidable country, and from the
// country settings. Nothing removes duplicates, so an avoid named by two of these sources is
// listed twice.
void COnlineRoutingMorva::PushAvoidsToRoute(Root::JSONObject& answerRoute, Root::JSONObject& route,
                                            const Routing::CRoutingSettings& settings)
{
    std::vector<std::string> avoidableCountries;
    if (const Root::JSONObject* possible = Member(answerRoute, "possible_avoids"))
    {
        for (const auto& entry : possible->GetArray())
        {
            std::string avoid = entry->GetValueAsString().GetBuffer();
            if (avoid.find(":country") != std::string::npos)
            {
                // The first three characters are taken as the country code: "DEU:country" adds
                // "DEU" here, and the full text still goes into the available list below.
                avoidableCountries.push_back(avoid.substr(0, 3));
            }
            for (size_t at = avoid.find(":congestioncharges"); at != std::string::npos;
                 at = avoid.find(":congestioncharges", at))
            {
                // The new text does not contain the one searched for, so the loop ends.
                // "DEU:congestioncharges" becomes "DEU:specialarea".
                avoid.replace(at, std::string(":congestioncharges").size(), ":specialarea");
            }
            route["availableAvoids"].AddToArray(Root::CString(avoid));
        }
    }
    const std::vector<const char*> active = ActiveKinds(settings);
    for (const char* kind : active)
    {
        route["activeAvoids"].AddToArray(Root::CString(kind));
    }
    // With tolls and ferries active, "DEU" adds "DEU:tolls" and "DEU:ferries", so a globally set
    // kind is also offered for each such country.
    for (const std::string& country : avoidableCountries)
    {
        for (const char* kind : active)
        {
            route["availableAvoids"].AddToArray(Root::CString(country + ":" + kind));
        }
    }
    // Avoids set for one country go into both lists, so an active one is available even when the
    // answer did not name it.
    for (const auto& [iso, kinds] : settings.m_mapCountryAvoids)
    {
        for (const Routing::CAvoids::ECountryAvoid kind : kinds)
        {
            const Root::CString avoid = Root::CString(iso.GetText()) + ":" + Routing::CAvoids::ToString(kind);
            route["availableAvoids"].AddToArray(avoid);
            route["activeAvoids"].AddToArray(avoid);
        }
    }
}

Library::LONGPOSITION COnlineRoutingMorva::GetPoint(Root::JSONObject* position)
{
    return {SafeLongCoord((*position)["longitude"].GetValueAsDouble()),
            SafeLongCoord((*position)["latitude"].GetValueAsDouble())};
}

int32_t COnlineRoutingMorva::SafeLongCoord(double degrees)
{
    // Coordinates are whole hundred-thousandths of a degree. The product can fall just short of
    // the integer meant, say 1442075.9999999998 for 14.42076, and the cast would then lose a unit
    // and the match with the leg's point. The tenth added away from zero prevents that but is no
    // rounding to nearest: 1442076.5 still becomes 1442076.
    double units = degrees * 100000.0;
    if (units > 0.0)
    {
        units += 0.1;
    }
    if (units < 0.0)
    {
        units -= 0.1;
    }
    // Outside bytes: a value beyond 32 bits (or no number at all) is no place, not undefined behaviour.
    if (!(units > -2147483648.0 && units < 2147483648.0))
    {
        // Both bounds are exclusive and the cast cuts towards zero, so no accepted value can turn
        // into this marker.
        return INT32_MIN;
    }
    return static_cast<int32_t>(units);
}
}  // namespace OnlineRouting
