#pragma once

// The public POI categories and groups, and their conversions from and to the engine's POI types and groups. The
// categories number the named engine types in ascending order, so the engine's gaps are closed; a value either side
// does not know converts to Unknown.
//
//   Morva::TypeLinkerTempl<MapReader::EPoiType, Morva::Places::EPoiCategory>()(MapReader::EPoiType::Camping_Ground);
//   // Morva::Places::EPoiCategory::Camping_Ground (27; engine 28)

#include "Core/Private/TypeLinker.h"

#include "MapReader/Source/PoiTypes.h"

#include <cstdint>

namespace Morva::Places
{
enum class EPoiCategory : int32_t
{
    Unknown = 0,
    Rent_a_Car_Facility,
    Tourist_Information_Office,
    Museum,
    Theatre,
    Cultural_Centre,
    Sports_Centre,
    Hospital_Polyclinic,
    Police_Station,
    City_Hall,
    Post_Office,
    First_Aid_Post,
    Pharmacy,
    Department_Store,
    Bank,
    Travel_Agency,
    Public_Phone,
    Warehouse,
    Ski_Lift_Station,
    Zoo,
    Scenic_Panoramic_View,
    Transport_Company,
    Casino,
    Cinema,
    Winery,
    Cargo_Centre,
    Car_Shipping_Terminal,
    Camping_Ground,
    Caravan_Site,
    Coach_and_Lorry_Parking,
    Community_Centre,
    Customs,
    Embassy,
    Frontier_Crossing,
    Motoring_Organization_Office,
    Recreation_Facility,
    Road_Side_Diner,
    School,
    Shopping_Centre,
    Stadium,
    Toll,
    College_University,
    Business_Facility,
    Airport,
    Bus_Station,
    Exhibition_Centre,
    Kindergarten,
    Emergency_Call_Station,
    Emergency_Medical_Service,
    Fire_Brigade,
    Freeport,
    Company,
    ATM,
    Hippodrome,
    Beach,
    Restaurant_Area,
    Ice_Skating_Rink,
    Courthouse,
    Mountain_Peak,
    Opera,
    Concert_Hall,
    Bovag_Garage,
    Tennis_Court,
    Skating_Rink,
    Water_Sport,
    Music_Centre,
    Doctor,
    Dentist,
    Veterinarian,
    Cafe_Pub,
    Convention_Centre,
    Leisure_Centre,
    Nightlife,
    Yacht_Basin,
    Condominium,
    Commercial_Building,
    Industrial_Building,
    Natives_Reservation,
    Cemetery,
    General,
    Breakdown_Service,
    Vehicle_Equipment_Provider,
    Entertainment,
    Abbey,
    Amusement_Park,
    Arts_Centre,
    Building_Footprint,
    Castle,
    Church,
    Factory_Ground_Philips,
    Fortress,
    Golf_Course,
    Holiday_Area,
    Library,
    Lighthouse,
    Military_Cemetery,
    Monastery,
    Monument,
    Natural_Reserve,
    Prison,
    Rocks,
    Sports_Hall,
    State_Police_Office,
    Walking_Area,
    Water_Mill,
    Windmill,
    Rent_a_Car_Parking,
    Car_Racetrack,
    Mountain_Pass,
    Swimming_Pool,
    Government_Office,
    Agricultural_Industry,
    Construction,
    Factories,
    Media,
    Medical_Material,
    Personal_Services,
    Professionals,
    Real_Estate,
    Services,
    Border_Point,
    Hair_And_Beauty,
    Groceries,
    Port,
    Exchange,
    Money_Transfer,
    Pastry_and_Sweets,
    Archeology,
    Ecotourism_Sites,
    Hunting_Shop,
    Kids_Place,
    Mobile_Shop,
    Mosque,
    Squares,
    Local_Names,
    TrafficLights,
    Parking_Garage,
    Place_of_Worship,
    Ferry_Terminal,
    Airline_Access,
    Open_Parking_Area,
    Important_Tourist_Attraction,
    Railway_Station,
    Rest_Area,
    Shop,
    Park_and_Recreation_Area,
    Forest_Area,
    Military_Installation,
    Public_Transport_Stop,
    Park_And_Ride,
    Wikipedia,
    Car_Repair_Facility,
    Petrol_Station,
    Hotel_or_Motel,
    Restaurant,
    Cash_Dispenser,
    Car_Dealer,
    Food,
    Speed_Cameras,
    Supermarket,
    Car_Services,
    Accessories_Furniture,
    Books_Cards,
    Childrens_Fashion,
    Children_Toys,
    Cosmetics_Perfumes,
    Electronics_Mobiles,
    Fashion_Mixed,
    Fashion_Accessories,
    Traditional_Fashion,
    Gifts_Antiques,
    Jewellery_Watches,
    Ladies_Fashion,
    Lifestyle_Fitness,
    Men_s_Fashion,
    Opticians_Sunglasses,
    Shoes_Bags,
    Sports,
    Metro,
    Chevrolet_Car_Dealer,
    Chevrolet_Car_Repair,
};

enum class EPoiGroup : int32_t
{
    Unknown = 0,
    Food_and_Drink = 1,
    Accommodation = 2,
    Shopping = 3,
    Transportation = 4,
    Tourism = 5,
    Social_Life = 6,
    Services_and_Education = 7,
    Sport = 8,
    Vehicle_Services = 9,
    Emergency = 10,
    Guides = 11,
    Parking = 12,
    Petrol_Station = 13,
    BankATM = 14,
};
}  // namespace Morva::Places

namespace Morva
{
template <> struct TypeLinkerTempl<MapReader::EPoiType, Places::EPoiCategory>
{
    Places::EPoiCategory operator()(const MapReader::EPoiType& type) const;
};

template <> struct TypeLinkerTempl<Places::EPoiCategory, MapReader::EPoiType>
{
    MapReader::EPoiType operator()(const Places::EPoiCategory& category) const;
};

// The engine's deprecated groups (Extensions to Photos) have no public group: they throw std::invalid_argument
// "Deprecated MapReader::EPoiGroup type!". Any other group the public side does not name gives Unknown.
template <> struct TypeLinkerTempl<MapReader::EPoiGroup, Places::EPoiGroup>
{
    Places::EPoiGroup operator()(const MapReader::EPoiGroup& group) const;
};

namespace Places
{
// The public group of an engine POI's group, a deprecated one as Unknown: one POI of such a group (an old map's)
// is shown without a group rather than failing the search or the place it is part of. Logged as a warning.
EPoiGroup PublicGroupOf(MapReader::EPoiGroup group);
}  // namespace Places
}  // namespace Morva
