#pragma once

#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Search/SearchResultId.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Morva::Search
{
// One text search.
struct SearchRequest
{
    // As typed, UTF-8.
    std::string query;
    // Results are ranked around it; not set for no position.
    Position::GeoCoordinates location;
    // The preferred language of names, a language tag ("fr-FR"); empty for the engine's.
    std::string language;
    uint32_t maxResults = 10;
};

// The detail of one result, by its id; answered with this very object, so a receiver may compare pointers or derive
// its own request kind from it.
class DetailRequest
{
public:
    explicit DetailRequest(const std::shared_ptr<SearchResultId>& id) : resultId(id) {}
    virtual ~DetailRequest() = default;

    // A map result's id, or a predefined POI category or group id (DetailPoiCategory::MUSEUM).
    std::shared_ptr<SearchResultId> resultId;
    std::string language;
    Position::GeoCoordinates location;
    // Not set for no limit.
    Position::GeoBoundingBox boundary;
    // The page of a POI list.
    uint32_t firstIndex = 0;
    uint32_t maxResults = 10;
};
}  // namespace Morva::Search
