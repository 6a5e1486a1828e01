#pragma once

#include <cjson/cJSON.h>

#include <memory>

namespace PAL
{
struct JsonDeleter
{
    void operator()(cJSON* item) const { cJSON_Delete(item); }
    void operator()(char* text) const { cJSON_free(text); }
};

// A parsed or built cJSON tree, and a text printed by cJSON, each freed the way cJSON allocated it.
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;
using JsonText = std::unique_ptr<char, JsonDeleter>;
}  // namespace PAL
