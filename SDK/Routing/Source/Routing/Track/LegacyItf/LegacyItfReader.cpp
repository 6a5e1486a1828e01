/*
 * Turns the JSON text of a saved itinerary into an Itf and refuses the whole document when one
 * member is bad. ReadItf loads the text and hands each entry of "legs" to ReadLeg, which runs the
 * small readers for ends, numbers, flags and avoids in turn. These write straight into the leg and
 * report success as a bool, so a failed leg may be half filled; ReadItf then drops it. The
 * caller's itf is replaced only after the last leg has been read.
 */
#include "Routing/Source/Routing/Track/LegacyItf/LegacyItf.h"

#include "Root/Source/Json/JSONObject.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

namespace Library::LegacyItf
{
namespace
{
using Root::JSONObject;

// Reads the number as 64 bits and narrows it only after the range check, since a bare cast could
// turn a value that is too large into a plausible one: 4294967297 would become 1. Empty when the
// value does not convert or does not fit.
std::optional<int32_t> Int(const JSONObject& json)
{
    bool ok = false;
    const long long value = json.GetValueAsLongLong(&ok);
    if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// An optional member: absent keeps value; present must be of the type.
bool ReadInt(const JSONObject& json, const char* key, int32_t& value)
{
    const JSONObject* member = json.GetNode(key);
    if (!member)
    {
        return true;
    }
    const std::optional<int32_t> read = Int(*member);
    // An unreadable member leaves the old value in place; only the result tells this case from an
    // absent member.
    value = read.value_or(value);
    return read.has_value();
}

// Treats an absent member as ReadInt does: ok starts out true and value keeps its default.
bool ReadBool(const JSONObject& json, const char* key, bool& value)
{
    const JSONObject* member = json.GetNode(key);
    bool ok = true;
    if (member)
    {
        value = member->GetValueAsBool(&ok);
    }
    return ok;
}

// Two positions whose sum fits a LONGPOSITION.
bool ReadEnd(const JSONObject& json, const char* key, LONGPOSITION (&end)[2])
{
    const JSONObject* member = json.GetNode(key);
    if (!member || member->GetArray().size() != 2)
    {
        return false;
    }
    // Summed in 64 bits because two coordinates that each fit 32 bits may not fit together:
    // 2000000000 and 200000000 both pass Int, but their sum 2200000000 exceeds 2147483647 and
    // refuses the end. ItfLeg::Start() and End() later add the same pairs in LONGPOSITION, relying
    // on this check.
    int64_t sum[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i)
    {
        const JSONObject& point = *member->GetArray()[i];
        const JSONObject* x = point.GetNode("lX");
        const JSONObject* y = point.GetNode("lY");
        const std::optional<int32_t> lX = x ? Int(*x) : std::nullopt;
        const std::optional<int32_t> lY = y ? Int(*y) : std::nullopt;
        if (!lX || !lY)
        {
            return false;
        }
        end[i] = {*lX, *lY};
        sum[0] += *lX;
        sum[1] += *lY;
    }
    for (const int64_t coordinate : sum)
    {
        if (coordinate < std::numeric_limits<int32_t>::min() || coordinate > std::numeric_limits<int32_t>::max())
        {
            return false;
        }
    }
    return true;
}

// Both lists may be absent, but one unreadable entry in either refuses the leg.
bool ReadAvoids(const JSONObject& json, ItfLeg& leg)
{
    if (const JSONObject* countries = json.GetNode("countryAvoids"))
    {
        for (const auto& [code, kind] : countries->GetMap())
        {
            const std::optional<int32_t> value = Int(*kind);
            if (!value)
            {
                return false;
            }
            leg.countryAvoids[CIso(code.GetBuffer())].kind = *value;  // a bad code throws, refusing the document
        }
    }
    if (const JSONObject* roads = json.GetNode("roadAvoids"))
    {
        for (const auto& road : roads->GetArray())
        {
            const std::optional<int32_t> offset = Int(*road);
            if (!offset)
            {
                return false;
            }
            leg.roadAvoids.push_back({static_cast<uint32_t>(*offset)});
        }
    }
    return true;
}

// The && chain stops at the first reader that fails. The two ends are the only required members;
// for the others the defaults of ItfLeg and its settings stand in.
bool ReadLeg(const JSONObject& json, ItfLeg& leg)
{
    ItfRouteComuteSettings& settings = leg.settings;
    return ReadEnd(json, "start", leg.start) && ReadEnd(json, "end", leg.end) &&
           ReadInt(json, "computeType", settings.mComputeType) && ReadInt(json, "vehicle", settings.mVehicle) &&
           ReadInt(json, "routeUserInput", settings.mRouteUserInput) &&
           ReadBool(json, "avoidUTurns", settings.mAvoidUTurns) &&
           ReadBool(json, "ignoreOneWays", settings.mIgnoreOneWays) &&
           ReadBool(json, "ignoreProhibited", settings.mIgnoreProhibited) &&
           ReadBool(json, "avoidFerries", leg.avoidFerries) && ReadBool(json, "avoidTollRoads", leg.avoidTollRoads) &&
           ReadBool(json, "avoidMotorways", leg.avoidMotorways) &&
           ReadBool(json, "avoidSpecialAreas", leg.avoidSpecialAreas) &&
           ReadBool(json, "avoidUnpavedRoads", leg.avoidUnpavedRoads) && ReadAvoids(json, leg);
}
}  // namespace

bool ReadItf(const Root::CString& text, Itf& itf)
{
    JSONObject json;
    if (text.IsEmpty() || !json.Load(text.GetBuffer()))
    {
        return false;
    }
    const JSONObject* legs = json.GetNode("legs");
    if (!legs)
    {
        return false;
    }
    // Legs gather here, so that a failure or an exception at a later leg leaves itf untouched. An
    // empty "legs" list is accepted and gives an itinerary without legs.
    Itf read;
    try
    {
        for (const auto& entry : legs->GetArray())
        {
            ItfLeg leg;
            if (!ReadLeg(*entry, leg))
            {
                return false;
            }
            read.legs.push_back(std::move(leg));
        }
    }
    catch (const std::exception&)
    {
        return false;  // a country code that is none
    }
    itf = std::move(read);
    return true;
}
}  // namespace Library::LegacyItf
