#pragma once

#include <cjson/cJSON.h>

#include <memory>

namespace PalInternal
{
struct JsonDeleter
{
    void operator()(cJSON* item) const { cJSON_Delete(item); }
    void operator()(char* text) const { cJSON_free(text); }
};

// A parsed or built cJSON tree, and a text printed by cJSON.
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;
using JsonText = std::unique_ptr<char, JsonDeleter>;
}  // namespace PalInternal
