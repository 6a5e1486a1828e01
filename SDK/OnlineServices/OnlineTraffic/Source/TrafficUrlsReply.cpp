#include "OnlineServices/OnlineTraffic/Source/TrafficUrlsReply.h"

#include <cjson/cJSON.h>

#include <memory>

namespace Online
{
namespace
{
constexpr int kNoStatus = -1;

struct JsonDeleter
{
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
}  // namespace

TrafficUrlsReply ParseTrafficUrlsResponse(const std::vector<unsigned char>& reply)
{
    TrafficUrlsReply result;
    const std::unique_ptr<cJSON, JsonDeleter> json(
        cJSON_ParseWithLength(reinterpret_cast<const char*>(reply.data()), reply.size()));
    if (!json)
        return result;

    const cJSON* base = cJSON_GetObjectItemCaseSensitive(json.get(), "b");
    const bool hasBase = cJSON_IsString(base) && base->valuestring[0] != '\0';
    int status = kNoStatus;
    if (hasBase)
    {
        const cJSON* code = cJSON_GetObjectItemCaseSensitive(json.get(), "e");
        if (cJSON_IsNumber(code))
            status = code->valueint;
    }
    if (status == 1 || status == 2)
    {
        result.m_bTrafficAvailable = false;
        return result;
    }
    if (!hasBase)
        return result;
    const cJSON* paths = cJSON_GetObjectItemCaseSensitive(json.get(), "p");
    if (!cJSON_IsArray(paths))
        return result;
    const cJSON* path = nullptr;
    cJSON_ArrayForEach(path, paths)
    {
        if (cJSON_IsString(path))
            result.m_urls.push_back(Root::CString(base->valuestring) + path->valuestring);
    }
    return result;
}
}  // namespace Online
