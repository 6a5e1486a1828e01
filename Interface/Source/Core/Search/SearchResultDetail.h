#pragma once

// The details of a search result, asked for with its id: a map detail of one of nine kinds, told apart by
// GetDataType, each with its position and extent and the fields of its kind. The predefined ids of the POI
// categories and groups ask for the POIs of a whole category or group around a position without a search first.
//
//   geocoder.GetDetail(std::make_shared<Morva::Search::DetailRequest>(Morva::Search::DetailPoiCategory::MUSEUM));
//   if (detail->GetDataType() == Morva::Search::MapSearchResultType::PoiCategory)
//       for (const auto& poi : static_cast<const Morva::Search::DetailPoiCategory&>(*detail).pois) ...

#include "Core/Places/LocationInfo.h"
#include "Core/Places/PoiClassification.h"
#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Search/SearchResult.h"
#include "Core/Search/SearchResultId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The predefined ids, in order of their number (the public category or group minus one).
// clang-format off
#define MORVA_DETAIL_POI_GROUPS(X) X(FOOD_AND_DRINK) X(ACCOMODATION) X(SHOPPING) X(TRANSPORTATION) X(TOURISM) \
    X(SOCIAL_LIFE) X(SERVICES_AND_EDUCATION) X(SPORT) X(VEHICLE_SERVICES) X(EMERGENCY) X(GUIDES) X(PARKING) \
    X(PETROL_STATION) X(BANKATM)

#define MORVA_DETAIL_POI_CATEGORIES(X) X(RENT_A_CAR_FACILITY) X(TOURIST_INFORMATION_OFFICE) X(MUSEUM) X(THEATRE) \
    X(CULTURAL_CENTRE) X(SPORTS_CENTRE) X(HOSPITAL_POLYCLINIC) X(POLICE_STATION) X(CITY_HALL) X(POST_OFFICE) \
    X(FIRST_AID_POST) X(PHARMACY) X(DEPARTMENT_STORE) X(BANK) X(TRAVEL_AGENCY) X(PUBLIC_PHONE) X(WAREHOUSE) \
    X(SKI_LIFT_STATION) X(ZOO) X(SCENIC_PANORAMIC_VIEW) X(TRANSPORT_COMPANY) X(CASINO) X(CINEMA) X(WINERY) \
    X(CARGO_CENTRE) X(CAR_SHIPPING_TERMINAL) X(CAMPING_GROUND) X(CARAVAN_SITE) X(COACH_AND_LORRY_PARKING) \
    X(COMMUNITY_CENTRE) X(CUSTOMS) X(EMBASSY) X(FRONTIER_CROSSING) X(MOTORING_ORGANIZATION_OFFICE) \
    X(RECREATION_FACILITY) X(ROAD_SIDE_DINER) X(SCHOOL) X(SHOPPING_CENTRE) X(STADIUM) X(TOLL) X(COLLEGE_UNIVERSITY) \
    X(BUSINESS_FACILITY) X(AIRPORT) X(BUS_STATION) X(EXHIBITION_CENTRE) X(KINDERGARTEN) X(EMERGENCY_CALL_STATION) \
    X(EMERGENCY_MEDICAL_SERVICE) X(FIRE_BRIGADE) X(FREEPORT) X(COMPANY) X(ATM) X(HIPPODROME) X(BEACH) \
    X(RESTAURANT_AREA) X(ICE_SKATING_RINK) X(COURTHOUSE) X(MOUNTAIN_PEAK) X(OPERA) X(CONCERT_HALL) X(BOVAG_GARAGE) \
    X(TENNIS_COURT) X(SKATING_RINK) X(WATER_SPORT) X(MUSIC_CENTRE) X(DOCTOR) X(DENTIST) X(VETERINARIAN) X(CAFE_PUB) \
    X(CONVENTION_CENTRE) X(LEISURE_CENTRE) X(NIGHTLIFE) X(YACHT_BASIN) X(CONDOMINIUM) X(COMMERCIAL_BUILDING) \
    X(INDUSTRIAL_BUILDING) X(NATIVES_RESERVATION) X(CEMETERY) X(GENERAL) X(BREAKDOWN_SERVICE) \
    X(VEHICLE_EQUIPMENT_PROVIDER) X(ENTERTAINMENT) X(ABBEY) X(AMUSEMENT_PARK) X(ARTS_CENTRE) X(BUILDING_FOOTPRINT) \
    X(CASTLE) X(CHURCH) X(FACTORY_GROUND_PHILIPS) X(FORTRESS) X(GOLF_COURSE) X(HOLIDAY_AREA) X(LIBRARY) X(LIGHTHOUSE) \
    X(MILITARY_CEMETERY) X(MONASTERY) X(MONUMENT) X(NATURAL_RESERVE) X(PRISON) X(ROCKS) X(SPORTS_HALL) \
    X(STATE_POLICE_OFFICE) X(WALKING_AREA) X(WATER_MILL) X(WINDMILL) X(RENT_A_CAR_PARKING) X(CAR_RACETRACK) \
    X(MOUNTAIN_PASS) X(SWIMMING_POOL) X(GOVERNMENT_OFFICE) X(AGRICULTURAL_INDUSTRY) X(CONSTRUCTION) X(FACTORIES) \
    X(MEDIA) X(MEDICAL_MATERIAL) X(PERSONAL_SERVICES) X(PROFESSIONALS) X(REAL_ESTATE) X(SERVICES) X(BORDER_POINT) \
    X(HAIR_AND_BEAUTY) X(GROCERIES) X(PORT) X(EXCHANGE) X(MONEY_TRANSFER) X(PASTRY_AND_SWEETS) X(ARCHEOLOGY) \
    X(ECOTOURISM_SITES) X(HUNTING_SHOP) X(KIDS_PLACE) X(MOBILE_SHOP) X(MOSQUE) X(SQUARES) X(LOCAL_NAMES) \
    X(TRAFFICLIGHTS) X(PARKING_GARAGE) X(PLACE_OF_WORSHIP) X(FERRY_TERMINAL) X(AIRLINE_ACCESS) X(OPEN_PARKING_AREA) \
    X(IMPORTANT_TOURIST_ATTRACTION) X(RAILWAY_STATION) X(REST_AREA) X(SHOP) X(PARK_AND_RECREATION_AREA) X(FOREST_AREA) \
    X(MILITARY_INSTALLATION) X(PUBLIC_TRANSPORT_STOP) X(PARK_AND_RIDE) X(WIKIPEDIA) X(CAR_REPAIR_FACILITY) \
    X(PETROL_STATION) X(HOTEL_OR_MOTEL) X(RESTAURANT) X(CASH_DISPENSER) X(CAR_DEALER) X(FOOD) X(SPEED_CAMERAS) \
    X(SUPERMARKET) X(CAR_SERVICES) X(ACCESSORIES_FURNITURE) X(BOOKS_CARDS) X(CHILDRENS_FASHION) X(CHILDREN_TOYS) \
    X(COSMETICS_PERFUMES) X(ELECTRONICS_MOBILES) X(FASHION_MIXED) X(FASHION_ACCESSORIES) X(TRADITIONAL_FASHION) \
    X(GIFTS_ANTIQUES) X(JEWELLERY_WATCHES) X(LADIES_FASHION) X(LIFESTYLE_FITNESS) X(MEN_S_FASHION) \
    X(OPTICIANS_SUNGLASSES) X(SHOES_BAGS) X(SPORTS) X(METRO) X(CHEVROLET_CAR_DEALER) X(CHEVROLET_CAR_REPAIR)
// clang-format on

namespace Morva::Search
{
// An offline id of the data type and number that names no map: no country, no words, no parent.
std::shared_ptr<OfflineSearchResultId> makeDetailId(MapSearchResultType type, uint32_t number);

class SearchResultDetail
{
public:
    virtual ~SearchResultDetail() = default;

    virtual SearchResultType GetResultType() const = 0;

    // Not set without a valid position.
    Position::GeoCoordinates coordinate;
    // Not set without an extent, or for one whose corners are out of order.
    Position::GeoBoundingBox boundingBox;
};

class MapSearchResultDetail : public SearchResultDetail
{
public:
    SearchResultType GetResultType() const override { return SearchResultType::Map; }

    virtual MapSearchResultType GetDataType() const = 0;
};

template <MapSearchResultType Type> class MapDetailOf : public MapSearchResultDetail
{
public:
    MapSearchResultType GetDataType() const override { return Type; }
};

class DetailCountry final : public MapDetailOf<MapSearchResultType::Country>
{
};

class DetailPostal final : public MapDetailOf<MapSearchResultType::Postal>
{
public:
    std::vector<std::string> items;
};

class DetailCity final : public MapDetailOf<MapSearchResultType::City>
{
public:
    bool isCapital = false;
    uint8_t population = 0;
};

class DetailStreet final : public MapDetailOf<MapSearchResultType::Street>
{
};

class DetailAddressPoint final : public MapDetailOf<MapSearchResultType::AddressPoint>
{
public:
    // Where the address is entered from the road.
    Position::GeoCoordinates entryCoordinate;
    // The house number was found as asked, not the nearest one.
    bool isExactMatch = false;
    // As the map stores it.
    std::string houseNumber;
};

class DetailPostalAddress final : public MapDetailOf<MapSearchResultType::PostalAddress>
{
};

class DetailPoi final : public MapDetailOf<MapSearchResultType::Poi>
{
public:
    Position::GeoCoordinates entryCoordinate;
    Places::EPoiCategory category = Places::EPoiCategory::Unknown;
    Places::EPoiGroup group = Places::EPoiGroup::Unknown;
    std::string name;
    std::string brandName;
    Places::LocationInfo locationInfo;
    // ISO 3166 code of the map that holds the POI.
    std::string countryIso;
};

using DetailPois = std::vector<std::shared_ptr<DetailPoi>>;

class DetailPoiCategoryGroup final : public MapDetailOf<MapSearchResultType::PoiCategoryGroup>
{
public:
    using IdPtr = std::shared_ptr<OfflineSearchResultId>;

    static const IdPtr ALL_GROUPS;
#define MORVA_DECLARE_DETAIL_ID(name) static const IdPtr name;
    MORVA_DETAIL_POI_GROUPS(MORVA_DECLARE_DETAIL_ID)

    // In the engine's order.
    DetailPois pois;
};

class DetailPoiCategory final : public MapDetailOf<MapSearchResultType::PoiCategory>
{
public:
    using IdPtr = std::shared_ptr<OfflineSearchResultId>;

    static const IdPtr ALL_CATEGORIES;
    MORVA_DETAIL_POI_CATEGORIES(MORVA_DECLARE_DETAIL_ID)
#undef MORVA_DECLARE_DETAIL_ID

    // In the engine's order.
    DetailPois pois;
};
}  // namespace Morva::Search
