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
// "/api/FuelStation/OnRoute" by "onroute.json"; the incidents service's POST "/api/speedcam/inarea" by
// "inarea.json"; the floating-car-data upload's POST "/fcd/messages" by 201 and no body; the online session's token
// POST "/oauth2/token" by "token.json". Each POST is answered once
// the request is as its service takes it (RequestChecks.h), else with 400 and the reason. A file the folder lacks
// answers empty.
std::map<std::string, PathHandler> RecordedAnswers(const std::filesystem::path& data);

// The same paths answered as by a server that is failing: 503 and the reason, whatever the request.
std::map<std::string, PathHandler> FailingAnswers(const std::map<std::string, PathHandler>& answers);
}  // namespace MorvaServices
