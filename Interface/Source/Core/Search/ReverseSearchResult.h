#pragma once

#include "Core/Values/ObjectId.h"
#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"

#include <cstdint>
#include <string>

namespace Morva::Search
{
// The road nearest to a reverse-geocoded coordinate and the address parts of the place there. A text the map does
// not hold is empty.
class ReverseSearchResult
{
public:
    // The engine road id's byte form.
    ObjectId objectId;
    // The road's offset from UTC, minutes.
    int32_t timezone = 0;
    // From the requested coordinate to the road, whole metres (truncated).
    int32_t distance = 0;
    // The requested coordinate, as the request gave it.
    Position::GeoCoordinates coordinate;
    // Both corners at the requested coordinate.
    Position::GeoBoundingBox boundingBox;
    // ISO 3166, lower case ("mc", "us-ca").
    std::string countryIso;
    std::string street;
    std::string city;
    // Separated by "|".
    std::string roadNumbers;
    // The number on the side of the road where the coordinate lies.
    std::string houseNumber;
    std::string builtUpArea;
};
}  // namespace Morva::Search
