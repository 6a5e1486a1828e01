/*
 * Turns a Google Directions answer into the online route form. ParseResponse walks routes, legs
 * and steps, and AppendSteps adds one part per step to a single waypoint part shared by all of
 * them. The two static helpers translate the manoeuvre and cut the street name out of the
 * instruction text. Any exception on the way ends as a logged warning and false.
 */
#include "OnlineServices/OnlineRouting/Source/Google/GoogleRouting.h"

#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace OnlineRouting
{
namespace
{
// Searched from the top for an exact match. An empty manoeuvre text counts as going straight,
// while a text missing from the table becomes JTNone. Several names share one type, such as ramp,
// fork and turn to the right.
constexpr std::pair<std::string_view, const char*> kManeuvers[] = {
    {"", "JTStraight"},
    {"turn-sharp-left", "JTSharpleft"},
    {"uturn-right", "JTUTurnright"},
    {"turn-slight-right", "JTEARight"},
    {"merge", "JTStraight"},
    {"roundabout-left", "JTRoundabout_N"},
    {"roundabout-right", "JTRoundabout_N"},
    {"uturn-left", "JTUTurnleft"},
    {"turn-slight-left", "JTEALeft"},
    {"turn-left", "JTLeft"},
    {"ramp-right", "JTRight"},
    {"turn-right", "JTRight"},
    {"fork-right", "JTRight"},
    {"straight", "JTStraight"},
    {"fork-left", "JTLeft"},
    {"ferry-train", "JTStraight"},
    {"turn-sharp-right", "JTSharpright"},
    {"ramp-left", "JTLeft"},
    {"ferry", "JTStraight"},
    {"keep-left", "JTStraight"},
    {"keep-right", "JTStraight"},
};

// Throws std::runtime_error for a leg without "steps".
void AppendSteps(Root::JSONObject& leg, Root::JSONObject& wppart)
{
    for (const auto& entry : leg["steps"].GetArray())
    {
        Root::JSONObject& step = *entry;
        Root::JSONObject part;
        part["geometry"] = step["polyline"]["points"].GetValueAsString().GetBuffer();
        part["duration"] = step["duration"]["value"].GetValueAsInt();
        part["instruction"]["type"] =
            COnlineRoutingGoogle::GoogleJunctionToMorvaJunction(step["maneuver"].GetValueAsString()).GetBuffer();
        part["instruction"]["nextStreet"] =
            COnlineRoutingGoogle::NextRoadFromInstruction(step["html_instructions"].GetValueAsString()).GetBuffer();
        wppart["parts"].AddToArray(part);
    }
}
}  // namespace

Root::CString COnlineRoutingGoogle::GoogleJunctionToMorvaJunction(const Root::CString& maneuver)
{
    const std::string_view text(maneuver.GetBuffer());
    for (const auto& [name, type] : kManeuvers)
    {
        if (name == text)
        {
            return type;
        }
    }
    return "JTNone";
}

Root::CString COnlineRoutingGoogle::NextRoadFromInstruction(const Root::CString& instruction)
{
    const std::string_view text(instruction.GetBuffer());
    // The last pair is taken because earlier ones can hold the direction: "Turn <b>left</b> onto
    // <b>Main St</b>" gives "Main St". A bold tag opened after the last closing one gives an empty
    // name.
    const size_t open = text.rfind("<b>");
    const size_t close = text.rfind("</b>");
    if (open == std::string_view::npos || close == std::string_view::npos || open >= close)
    {
        return Root::CString();
    }
    return Root::CString(std::string(text.substr(open + 3, close - open - 3)));
}

bool COnlineRoutingGoogle::ParseResponse(Root::JSONObject& out, const Root::CString& text)
{
    // The service writes an empty array as "key" : []; as [0] it holds one entry that is no route, leg or step, so
    // that no routes and no legs read as an answer without routes.
    std::string reply(text.GetBuffer(), text.GetBufferSize());
    for (size_t at = reply.find("\" : []"); at != std::string::npos; at = reply.find("\" : []", at))
    {
        // The six characters matched are replaced by text that no longer matches, so the next
        // search from the same place moves on and the loop ends.
        reply.replace(at, 6, "\" : [0]");
    }
    Root::JSONObject answer;
    answer.Load(reply.c_str(), reply.size());
    try
    {
        // Declared outside the loops, so the legs run on in one list: two legs of three and four
        // steps give seven parts.
        Root::JSONObject wppart;
        for (const auto& entry : answer["routes"].GetArray())
        {
            // The placeholder entry of an empty routes array has no legs and ends here without a
            // warning, whereas a placeholder leg has no steps and ends in the catch below.
            if (!entry->GetNode("legs"))
            {
                return false;
            }
            for (const auto& leg : (*entry)["legs"].GetArray())
            {
                AppendSteps(*leg, wppart);
            }
        }
        Root::JSONObject route;
        route["wpparts"].AddToArray(wppart);
        route["service"] = "google";
        // The result is touched only after every step has been read, so an answer that fails
        // earlier adds nothing to it.
        out["routes"].AddToArray(route);
        return true;
    }
    catch (const std::exception&)
    {
        MORVA_LOG(Warn) << "Unable to parse google directions response!";
        return false;
    }
}
}  // namespace OnlineRouting
