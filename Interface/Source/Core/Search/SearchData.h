#pragma once

#include "Core/Places/PoiClassification.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Search/SearchResult.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Morva::Search
{
// The application's own records that the text search finds beside the map data; a matching record comes back as a
// result of its kind with the record's payload, the very object attached here.
struct HistoryData
{
    std::string title;
    std::string subtitle;
    Position::GeoCoordinates position;
    Places::EPoiCategory poiCategory = Places::EPoiCategory::Unknown;
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    uint64_t timestamp = 0;
    std::shared_ptr<Payload> payload;
};

struct FavoritesData
{
    std::string title;
    std::string subtitle;
    Position::GeoCoordinates position;
    std::shared_ptr<Payload> payload;
};

struct CustomPoiData
{
    std::string title;
    std::string subtitle;
    Position::GeoCoordinates position;
    std::shared_ptr<Payload> payload;
};

// A contact has no position.
struct ContactData
{
    // The full name.
    std::string title;
    std::string address;
    std::shared_ptr<Payload> payload;
};
}  // namespace Morva::Search
