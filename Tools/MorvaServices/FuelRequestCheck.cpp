/*
 * Checks the two kinds of fuel-prices POST and returns the first mismatch as a sentence, or an
 * empty string when the request passes. Both checks get the parsed body from BodyFault, then hold
 * it against a fixed list of members with MembersFault; the route check goes on to walk its
 * points. No state outlives a call: the cJSON tree belongs to a local JsonPtr, which frees it on
 * every return.
 */
#include "MorvaServices/FuelRequestCheck.h"

#include <cjson/cJSON.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace MorvaServices
{
namespace
{
using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// A sign is one leading character that a digit must follow: "-12" has size 3 against 1 and passes,
// "-" has size 1 against 1 and fails, as does the empty text with 0 against 0.
bool IsDecimalInteger(const char* text)
{
    const std::string value = text;
    const size_t digits = !value.empty() && value[0] == '-' ? 1 : 0;
    return value.size() > digits && value.find_first_not_of("0123456789", digits) == std::string::npos;
}

// Why the object does not hold exactly the members (and others more), each a string and the numbers' decimal
// integers.
std::string MembersFault(const cJSON* object, std::initializer_list<const char*> strings,
                         std::initializer_list<const char*> numbers, const char* what, size_t others = 0)
{
    if (!cJSON_IsObject(object))
        return std::string(what) + " is no JSON object";
    // The names passed are distinct, so an equal count with every name found leaves no room for an
    // unknown member. What others stands for is only counted here; the caller has to check it.
    const size_t wanted = strings.size() + numbers.size() + others;
    if (static_cast<size_t>(cJSON_GetArraySize(object)) != wanted)
        return std::string(what) + " holds " + std::to_string(cJSON_GetArraySize(object)) + " members, not " +
               std::to_string(wanted);
    for (const char* name : strings)
        if (!cJSON_IsString(cJSON_GetObjectItemCaseSensitive(object, name)))
            return std::string(what) + " has no text \"" + name + "\"";
    for (const char* name : numbers)
    {
        const cJSON* member = cJSON_GetObjectItemCaseSensitive(object, name);
        if (!cJSON_IsString(member) || !IsDecimalInteger(member->valuestring))
            return std::string(what) + " has no decimal integer text \"" + name + "\"";
    }
    return {};
}

// Why the request is no POST of JSON; the parsed body when it is.
std::string BodyFault(const ServedRequest& request, JsonPtr& body)
{
    if (request.method != "POST")
        return "the service takes POST, not " + request.method;
    if (request.contentType != "application/json")
        return "the body is no application/json but \"" + request.contentType + "\"";
    body.reset(cJSON_ParseWithLength(request.body.data(), request.body.size()));
    return body ? "" : "the body is no JSON";
}
}  // namespace

std::string NearbyRequestFault(const ServedRequest& request)
{
    JsonPtr body(nullptr, &cJSON_Delete);
    if (std::string fault = BodyFault(request, body); !fault.empty())
        return fault;
    return MembersFault(body.get(), {"DeviceId"}, {"Latitude", "Limit", "Longitude", "Radius"}, "the body");
}

std::string RouteRequestFault(const ServedRequest& request)
{
    JsonPtr body(nullptr, &cJSON_Delete);
    if (std::string fault = BodyFault(request, body); !fault.empty())
        return fault;
    // Points into the tree that body owns, so it is valid only while body lives. A body that is no
    // object has no such member and is refused here too.
    const cJSON* points = cJSON_GetObjectItemCaseSensitive(body.get(), "Points");
    if (!cJSON_IsArray(points))
        return "the body has no array \"Points\"";
    if (std::string fault = MembersFault(body.get(), {"DeviceId"}, {"Limit"}, "the body", /*others=*/1); !fault.empty())
        return fault;
    // The loop below would run no step for an empty array and so accept it.
    if (cJSON_GetArraySize(points) == 0)
        return "the route has no points";
    const cJSON* point = nullptr;
    cJSON_ArrayForEach(point, points)
    {
        if (std::string fault = MembersFault(point, {}, {"Latitude", "Longitude"}, "a point"); !fault.empty())
            return fault;
    }
    return {};
}
}  // namespace MorvaServices
