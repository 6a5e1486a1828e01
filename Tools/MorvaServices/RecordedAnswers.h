#pragma once

#include "MorvaServices/ServicesServer.h"

#include <filesystem>
#include <map>
#include <string>

namespace MorvaServices
{
// The services' paths, each answered by a recorded answer of the folder: the online search service's
// "/v0/api/autocomplete" by "autocomplete.json", "/v0/api/details" by "detail-poi.json" for a result id,
// "detail-category.json" for a POI category and "detail-group.json" for a group; the parking service's lower-cased
// "/api/search" by "parking.json"; the fuel-prices service's POSTs "/api/FuelStation/Nearby" by "nearby.json" and
// "/api/FuelStation/OnRoute" by "onroute.json", once the request is as the service takes it (else 400 with the
// reason). A file the folder lacks answers empty.
std::map<std::string, PathHandler> RecordedAnswers(const std::filesystem::path& data);
}  // namespace MorvaServices
