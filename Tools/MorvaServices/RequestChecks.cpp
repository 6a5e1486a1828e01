/*
 * Decides for each recorded service whether a request has the form its client should send, and
 * returns the first mismatch as a sentence, or an empty string for none. The checks run from the
 * general to the particular: method and content type (PostFault), JSON parsing (BodyFault), then
 * members, query and headers. The order decides which reason a request with several mismatches
 * gets. Nothing is kept between calls; each parsed body belongs to a local JsonPtr, and the member
 * pointers taken from it are valid only as long as that.
 */
#include "MorvaServices/RequestChecks.h"

#include <cjson/cJSON.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace MorvaServices
{
namespace
{
using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Takes an optional minus and at least one digit. "-" fails because its size of 1 does not exceed
// the 1 character of the sign; "+5", "1.5" and the empty text fail too. The range is not checked.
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
    // For a route body this is 1 text, 1 number and 1 other, so 3 members. Because the names are
    // distinct, a right count and every name found prove that no unknown member is there.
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

// A number of degrees as the incidents client writes it: digits, a point and digits, a sign allowed.
bool IsDecimalNumber(const char* text)
{
    // "-8.54" splits at index 2: "-8" passes as an integer and "54" as digits. "8" has no point,
    // ".5" nothing before it and "8." nothing after it, so they fail; "1.2.3" fails on its second
    // point.
    const std::string value = text;
    const size_t point = value.find('.');
    return point != std::string::npos && IsDecimalInteger(value.substr(0, point).c_str()) && value.size() > point + 1 &&
           value.find_first_not_of("0123456789", point + 1) == std::string::npos;
}

// The content type is compared as a whole, so "application/json; charset=utf-8" is refused where
// "application/json" is wanted.
std::string PostFault(const ServedRequest& request, const char* contentType)
{
    if (request.method != "POST")
        return "the service takes POST, not " + request.method;
    if (request.contentType != contentType)
        return "the body is no " + std::string(contentType) + " but \"" + request.contentType + "\"";
    return {};
}

// Why the request is no POST of JSON; the parsed body when it is.
std::string BodyFault(const ServedRequest& request, JsonPtr& body)
{
    if (std::string fault = PostFault(request, "application/json"); !fault.empty())
        return fault;
    body.reset(cJSON_ParseWithLength(request.body.data(), request.body.size()));
    return body ? "" : "the body is no JSON";
}

// The prefix holds no colon, so once it matches, the first colon lies at index 10 or later and the
// length of the time cannot underflow. In "MorvaHMAC 17:" plus digest the colon is at 12, which
// gives substr(10, 2), "17". An empty time needs its own test, because find_first_not_of finds
// nothing wrong in an empty text. Upper-case hexadecimal digits are refused.
bool IsSignature(const std::string& value)
{
    const std::string prefix = "MorvaHMAC ";
    const size_t colon = value.find(':');
    if (value.rfind(prefix, 0) != 0 || colon == std::string::npos)
        return false;
    const std::string time = value.substr(prefix.size(), colon - prefix.size());
    const std::string digest = value.substr(colon + 1);
    return !time.empty() && time.find_first_not_of("0123456789") == std::string::npos && digest.size() == 40 &&
           digest.find_first_not_of("0123456789abcdef") == std::string::npos;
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
    // Looked up before the members are counted, so a body without the array is told so rather than
    // given a wrong count. MembersFault then counts the array as its one other member.
    const cJSON* points = cJSON_GetObjectItemCaseSensitive(body.get(), "Points");
    if (!cJSON_IsArray(points))
        return "the body has no array \"Points\"";
    if (std::string fault = MembersFault(body.get(), {"DeviceId"}, {"Limit"}, "the body", /*others=*/1); !fault.empty())
        return fault;
    // Tested apart, since the loop below would accept an empty array.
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

std::string IncidentsRequestFault(const ServedRequest& request)
{
    JsonPtr body(nullptr, &cJSON_Delete);
    if (std::string fault = BodyFault(request, body); !fault.empty())
        return fault;
    if (request.query != "version=2")
        return "the query is \"" + request.query + "\", not \"version=2\"";
    // Only the object and its count of 4 are checked here, as these values are decimal fractions,
    // which MembersFault would refuse as numbers. The loop below finds the 4 names, and together
    // they rule out any other member.
    if (std::string fault = MembersFault(body.get(), {}, {}, "the body", /*others=*/4); !fault.empty())
        return fault;
    for (const char* name : {"latitudeFrom", "latitudeTo", "longitudeFrom", "longitudeTo"})
    {
        const cJSON* member = cJSON_GetObjectItemCaseSensitive(body.get(), name);
        if (!cJSON_IsString(member) || !IsDecimalNumber(member->valuestring))
            return std::string("the body has no degrees text \"") + name + "\"";
    }
    // Header gives an empty text for a header that was not sent, so a missing one fails here like
    // a malformed one.
    if (!IsSignature(request.Header("X-Morva-Authorization")))
        return "\"X-Morva-Authorization\" is no \"MorvaHMAC T:DIGEST\" but \"" +
               request.Header("X-Morva-Authorization") + "\"";
    if (request.Header("Authorization").rfind("Bearer ", 0) != 0)
        return "\"Authorization\" carries no bearer token";
    return {};
}

std::string FcdRequestFault(const ServedRequest& request)
{
    constexpr size_t kRecordBytes = 40;
    if (std::string fault = PostFault(request, "application/octet-stream"); !fault.empty())
        return fault;
    if (request.query != "timeout=60&api-version=2015-01")
        return "the query is \"" + request.query + "\", not \"timeout=60&api-version=2015-01\"";
    // 120 bytes are 3 records and pass, 100 leave a remainder of 20 and are refused; an empty body
    // passes as 0 records. The message spells out the 40, so it must change along with
    // kRecordBytes.
    if (request.body.size() % kRecordBytes != 0)
        return "the body of " + std::to_string(request.body.size()) + " bytes is no whole number of 40-byte records";
    if (request.Header("Authorization").rfind("SharedAccessSignature sr=", 0) != 0)
        return "\"Authorization\" is no shared-access signature";
    // A missing or unreadable header parses to null. cJSON's lookup and type test both accept null
    // and report no string, so that case ends in the refusal below.
    const JsonPtr properties(cJSON_Parse(request.Header("BrokerProperties").c_str()), &cJSON_Delete);
    if (!cJSON_IsString(cJSON_GetObjectItemCaseSensitive(properties.get(), "PartitionKey")))
        return "\"BrokerProperties\" names no \"PartitionKey\"";
    return {};
}

std::string TokenRequestFault(const ServedRequest& request)
{
    JsonPtr body(nullptr, &cJSON_Delete);
    if (std::string fault = BodyFault(request, body); !fault.empty())
        return fault;
    // Members are looked up by name and never counted, so unlike the fuel and incidents bodies
    // this one may hold further members.
    const cJSON* grant = cJSON_GetObjectItemCaseSensitive(body.get(), "grant_type");
    if (!cJSON_IsString(grant))
        return "the body has no text \"grant_type\"";
    const std::string grantType = grant->valuestring;
    if (grantType != "client_credentials" && grantType != "refresh_token" && grantType != "password" &&
        grantType != "facebook" && grantType != "google")
        return "\"" + grantType + "\" is no grant type of the session";
    for (const char* name : {"client_id", "client_secret"})
    {
        const cJSON* member = cJSON_GetObjectItemCaseSensitive(body.get(), name);
        // An empty text is refused for these two, while the device members below may be empty.
        if (!cJSON_IsString(member) || *member->valuestring == 0)
            return std::string("the body has no non-empty text \"") + name + "\"";
    }
    for (const char* name : {"device_code", "device_platform"})
        if (!cJSON_IsString(cJSON_GetObjectItemCaseSensitive(body.get(), name)))
            return std::string("the body has no text \"") + name + "\"";
    return {};
}
}  // namespace MorvaServices
