/*
 * Converts a directions answer into the online route form by cutting each route's points into
 * parts, one for each instruction that still finds points. ParseResponse loads the text and passes
 * each route to AppendRoute, which joins the points of its legs and walks the instructions in
 * order. Place moves a cursor forward through those points, so the instructions must come in
 * travel order. The manoeuvre names are translated to junction types on the way, and the form is
 * written only after the last route has been read.
 */
#include "OnlineServices/OnlineRouting/Source/Tomtom/TomtomRouting.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

namespace OnlineRouting
{
namespace
{
using Points = std::vector<Library::LONGPOSITION>;

// Names are compared whole and case-sensitively. Manoeuvres that depend on the driving side are
// not here but in TomtomJunctionToMorvaJunction.
constexpr std::pair<std::string_view, const char*> kManeuvers[] = {
    {"ARRIVE", "JTEnd"},
    {"ARRIVE_LEFT", "JTEnd"},
    {"ARRIVE_RIGHT", "JTEnd"},
    {"DEPART", "JTStart"},
    {"STRAIGHT", "JTStraight"},
    {"KEEP_RIGHT", "JTRight"},
    {"BEAR_RIGHT", "JTEARight"},
    {"TURN_RIGHT", "JTRight"},
    {"SHARP_RIGHT", "JTSharpright"},
    {"KEEP_LEFT", "JTLeft"},
    {"BEAR_LEFT", "JTEALeft"},
    {"TURN_LEFT", "JTLeft"},
    {"SHARP_LEFT", "JTSharpleft"},
    {"ENTER_MOTORWAY", "JTFollowTheRoute"},
    {"ENTER_FREEWAY", "JTFollowTheRoute"},
    {"ENTER_HIGHWAY", "JTFollowTheRoute"},
    {"MOTORWAY_EXIT_LEFT", "JTEALeft"},
    {"MOTORWAY_EXIT_RIGHT", "JTEARight"},
    {"TAKE_FERRY", "JTFollowTheRoute"},
    {"ROUNDABOUT_CROSS", "JTRoundabout_N"},
    {"ROUNDABOUT_RIGHT", "JTRoundabout_E"},
    {"ROUNDABOUT_LEFT", "JTRoundabout_W"},
    {"ROUNDABOUT_BACK", "JTRoundabout_S"},
    {"FOLLOW", "JTFollowTheRoute"},
    {"SWITCH_PARALLEL_ROAD", "JTStraight"},
    {"SWITCH_MAIN_ROAD", "JTStraight"},
    {"ENTRANCE_RAMP", "JTStraight"},
    {"WAYPOINT_LEFT", "JTStraight"},
    {"WAYPOINT_RIGHT", "JTStraight"},
    {"WAYPOINT_REACHED", "JTStraight"},
};

// Whether a freshly loaded object has the member, whatever it holds (an empty object or array too).
bool Has(const Root::JSONObject& object, const char* key)
{
    return object.GetNode(Root::CString(key)) != nullptr;
}

// Degrees into 1e-5 units cut toward zero; a value beyond 32 bits (or no number) is no place.
int32_t Units(double degrees)
{
    const double units = degrees * 100000.0;
    // The range is tested before the cast, since casting a double that doesn't fit is undefined;
    // NaN fails both comparisons. 52.376549 gives 5237654.
    return units > -2147483648.0 && units < 2147483648.0 ? static_cast<int32_t>(units) : INT32_MIN;
}

// The index after the point the instruction is placed on, searched from current; current itself when the points
// are used up.
size_t Place(const Points& points, size_t current, const Library::LONGPOSITION& point, bool arrival)
{
    // Starting at current keeps the parts in order, and on a route that passes a place twice it
    // finds the next pass, not an earlier one.
    for (size_t i = current; i < points.size(); ++i)
    {
        if (points[i] == point)
        {
            return i + 1;
        }
    }
    // An arrival that matches no point takes all the remaining ones, so the end of the route isn't
    // cut off.
    if (arrival)
    {
        return current < points.size() ? points.size() : current;
    }
    MORVA_LOG(Warn) << "Routing::COnlineRoutingTomtom::ParseResponse: Matching instruction onto route manually";
    if (current >= points.size())
    {
        return current;
    }
    size_t nearest = current;
    float best = 0.0f;
    for (size_t i = current; i < points.size(); ++i)
    {
        const double dx = static_cast<double>(points[i].lX) - static_cast<double>(point.lX);
        const double dy = static_cast<double>(points[i].lY) - static_cast<double>(point.lY);
        const auto distance = static_cast<float>(dx * dx + dy * dy);
        // The first point sets the starting distance; on a tie the earlier point stays, which
        // leaves more points for later instructions.
        if (i == current || distance < best)
        {
            nearest = i;
            best = distance;
        }
    }
    return nearest + 1;
}

// The points of every leg of a route, joined; false for a leg without points or summary.
bool JoinLegs(Root::JSONObject& route, Points& points)
{
    for (const auto& leg : route["legs"].GetArray())
    {
        // One incomplete leg rejects the whole route, and with it the answer, rather than leaving
        // a gap in the joined points.
        if (!Has(*leg, "points") || !Has(*leg, "summary"))
        {
            return false;
        }
        for (const auto& point : (*leg)["points"].GetArray())
        {
            points.push_back(COnlineRoutingTomtom::GetPoint(*point));
        }
    }
    return true;
}

// Throws std::runtime_error for a route without "legs" or without "guidance" "instructions".
bool AppendRoute(Root::JSONObject& route, Root::JSONObject& wppart)
{
    Points points;
    if (!JoinLegs(route, points))
    {
        return false;
    }
    size_t current = 0;
    int previousTime = 0;
    for (const auto& entry : route["guidance"]["instructions"].GetArray())
    {
        Root::JSONObject& instruction = *entry;
        const int time = instruction["travelTimeInSeconds"].GetValueAsInt();
        const Root::CString type = instruction["instructionType"].GetValueAsString();
        const size_t end =
            Place(points, current, COnlineRoutingTomtom::GetPoint(instruction["point"]), type == "LOCATION_ARRIVAL");
        // Equal only when the points are used up, also for a route without any; such an
        // instruction adds no part, and the size() - 1 below is never reached with no points.
        if (end != current)
        {
            // Neighbouring parts share a point, so their lines join. With six points and
            // instructions on points 0, 3 and 5, Place gives 1, 4 and 6, and the parts run over
            // points 0 to 1, 1 to 4 and 4 to 5.
            const size_t last = end < points.size() ? end : points.size() - 1;
            const Points piece(points.begin() + static_cast<std::ptrdiff_t>(current),
                               points.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            Root::JSONObject part;
            part["geometry"] = Library::CGooglePolyline::Encode(piece).GetBuffer();
            // Travel times count from the start of the route, so a part takes the difference: 0,
            // 40 and 100 seconds give 0, 40 and 60. Subtracting in 64 bits keeps extreme values
            // from overflowing.
            part["duration"] = static_cast<int>(static_cast<int64_t>(time) - previousTime);
            part["instruction"]["type"] =
                COnlineRoutingTomtom::TomtomJunctionToMorvaJunction(type, instruction["maneuver"].GetValueAsString(),
                                                                    instruction["drivingSide"].GetValueAsString())
                    .GetBuffer();
            part["instruction"]["nextStreet"] = instruction["street"].GetValueAsString().GetBuffer();
            wppart["parts"].AddToArray(part);
            current = end;
        }
        previousTime = time;
    }
    return true;
}
}  // namespace

Root::CString COnlineRoutingTomtom::TomtomJunctionToMorvaJunction(const Root::CString&, const Root::CString& maneuver,
                                                                  const Root::CString& drivingSide)
{
    const std::string_view text(maneuver.GetBuffer());
    // Any text other than "RIGHT", an empty one included, counts as driving on the left.
    const bool right = drivingSide == "RIGHT";
    if (text == "MAKE_UTURN" || text == "TRY_MAKE_UTURN")
    {
        return right ? "JTUTurnright" : "JTUTurnleft";
    }
    if (text == "TAKE_EXIT")
    {
        return right ? "JTEARight" : "JTEALeft";
    }
    for (const auto& [name, type] : kManeuvers)
    {
        if (name == text)
        {
            return type;
        }
    }
    // An unknown manoeuvre still gives a part, with its geometry and duration kept.
    return "JTNone";
}

Library::LONGPOSITION COnlineRoutingTomtom::GetPoint(Root::JSONObject& point)
{
    return {Units(point["longitude"].GetValueAsDouble()), Units(point["latitude"].GetValueAsDouble())};
}

bool COnlineRoutingTomtom::ParseResponse(Root::JSONObject& out, const Root::CString& text)
{
    Root::JSONObject answer;
    answer.Load(text.GetBuffer(), text.GetBufferSize());
    try
    {
        // An answer that reports an error is refused before its routes are looked at.
        if (Has(answer, "error"))
        {
            MORVA_LOG(Warn) << "Routing::COnlineRoutingTomtom::ParseResponse error: "
                            << answer["error"]["description"].GetValueAsString();
            return false;
        }
        Root::JSONObject wppart;
        for (const auto& route : answer["routes"].GetArray())
        {
            if (!AppendRoute(*route, wppart))
            {
                return false;
            }
        }
        // Reached only when no route was refused and none threw, so a failed route leaves out as
        // the caller passed it.
        out["route"]["wpparts"].AddToArray(wppart);
        out["route"]["service"] = "tomtom";
        return true;
    }
    catch (const std::exception&)
    {
        // Missing members throw while the routes are walked; here that becomes the same false as a
        // refused route.
        MORVA_LOG(Warn) << "Unable to parse tomtom directions response!";
        return false;
    }
}
}  // namespace OnlineRouting
