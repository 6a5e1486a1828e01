#pragma once

// The places the places service hands out: a POI of the map data, or a place of an online service with its own
// data (a petrol station with fuel prices, a parking with prices and free spaces), and the request that asks for
// places of a group or category around a position. A list holds them as Place; the application tells the online
// kinds apart by their dynamic type.

#include "Core/Places/LocationInfo.h"
#include "Core/Places/PoiClassification.h"
#include "Core/Position/GeoCoordinates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Morva::Places
{
class Place
{
public:
    virtual ~Place() = default;

    // The online service's identifier; empty for a place of the map data.
    std::string id;
    std::string name;
    std::string brandName;
    Position::GeoCoordinates coordinates;
    LocationInfo locationInfo;
    EPoiCategory category = EPoiCategory::Unknown;
    EPoiGroup group = EPoiGroup::Unknown;
    // ISO 3166 code of the map that holds the POI.
    std::string countryIso;
};

class PetrolStation : public Place
{
public:
    struct FuelPrice
    {
        enum class FuelType : uint32_t
        {
            Petrol = 0,
            Diesel = 1,
            CNG = 2,
            LPG = 3,
        };

        FuelType fuelType = FuelType::Petrol;
        std::string currency;
        // The service's own name of the fuel.
        std::string fuelSubType;
        double price = 0.0;
    };

    std::vector<FuelPrice> fuelPrices;
};

class Parking : public Place
{
public:
    enum class PriceLevel : uint32_t
    {
        Unknown = 0,
        Free = 1,
        Numeric = 2,
    };
    enum class FreeSpace : uint32_t
    {
        Unknown = 0,
        Low = 1,
        Medium = 2,
        High = 3,
    };
    enum class ParkType : uint32_t
    {
        Unknown = 0,
        Carpark = 1,
        Meter = 2,
        Private = 3,
        Street = 4,
    };

    PriceLevel priceLevel = PriceLevel::Unknown;
    // As the service composed it: "2.50EUR / 1 hour".
    std::string price;
    FreeSpace freeSpace = FreeSpace::Unknown;
    // -1 when the service gives no count.
    int32_t availableSpaces = 0;
    std::string additionalInformation;
    ParkType parkType = ParkType::Unknown;
};

class PlaceRequest
{
public:
    virtual ~PlaceRequest() = default;

    // The centre of the search; a search without a valid one is refused.
    Position::GeoCoordinates coordinates;
    // Metres, for the online services; the map data's search does not use it.
    uint32_t radius = 0;
    // When not Unknown it decides the search, and the category filter is ignored.
    EPoiGroup groupFilter = EPoiGroup::Unknown;
    EPoiCategory categoryFilter = EPoiCategory::Unknown;
    std::string preferredLanguage;
    uint32_t maxResultsCount = 10;
    // Lets the online services answer for the groups Parking and Petrol_Station.
    bool enableThirdPartySource = true;
};

using PlacePtr = std::shared_ptr<Place>;
}  // namespace Morva::Places
