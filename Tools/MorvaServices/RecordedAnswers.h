#pragma once

#include "PAL/Network/CLowHttp.h"

#include <filesystem>
#include <memory>

namespace MorvaServices
{
// Binds the online search service's paths to the recorded answers of the folder: "/v0/api/autocomplete" to
// "autocomplete.json", "/v0/api/details" to "detail-poi.json" for a result id, "detail-category.json" for a POI
// category and "detail-group.json" for a group; the parking service's lower-cased "/api/search" to "parking.json".
// A file the folder lacks answers empty.
void ServeRecordedAnswers(const std::shared_ptr<CLowHttpServer>& server, const std::filesystem::path& data);
}  // namespace MorvaServices
