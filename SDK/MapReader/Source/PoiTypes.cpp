/*
 * Holds the fixed assignment of POI types to POI groups and registers the names of both enums for
 * the run-time type information. The assignment is a plain array that is handed out as a read-only
 * view. CMapReaderSettings copies it into a hash map when it is constructed or reset, and lookups
 * by type go to that map, not to this array. A change here therefore reaches a lookup only through
 * CMapReaderSettings::FillPoiGroups. The two registrations are separate from the array: they carry
 * names only and say nothing about which type belongs to which group.
 */
#include "MapReader/Source/PoiTypes.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace MapReader
{
namespace
{
// One row for each registered type except Unknown, in the order of the registration below, which
// makes the two lists easy to compare. A type without a row still compiles, and GetPoiGroup then
// answers EPoiGroup::Unknown for it. The group can't be inferred from a type's name: ATM is in
// BankATM but Cash_Dispenser in Services_and_Education, Police_Station is in Emergency but
// State_Police_Office in Services_and_Education, Sports_Hall is in Sport but Sports in Shopping,
// and Park_And_Ride is in Vehicle_Services, not Parking. Row order doesn't affect lookups, because
// no type occurs twice.
constexpr SPoiTypeGroup kPoiGroups[] = {
    {EPoiType::Rent_a_Car_Facility, EPoiGroup::Vehicle_Services},
    {EPoiType::Tourist_Information_Office, EPoiGroup::Tourism},
    {EPoiType::Museum, EPoiGroup::Tourism},
    {EPoiType::Theatre, EPoiGroup::Social_Life},
    {EPoiType::Cultural_Centre, EPoiGroup::Social_Life},
    {EPoiType::Sports_Centre, EPoiGroup::Sport},
    {EPoiType::Hospital_Polyclinic, EPoiGroup::Emergency},
    {EPoiType::Police_Station, EPoiGroup::Emergency},
    {EPoiType::City_Hall, EPoiGroup::Services_and_Education},
    {EPoiType::Post_Office, EPoiGroup::Services_and_Education},
    {EPoiType::First_Aid_Post, EPoiGroup::Emergency},
    {EPoiType::Pharmacy, EPoiGroup::Emergency},
    {EPoiType::Department_Store, EPoiGroup::Shopping},
    {EPoiType::Bank, EPoiGroup::BankATM},
    {EPoiType::Travel_Agency, EPoiGroup::Tourism},
    {EPoiType::Public_Phone, EPoiGroup::Services_and_Education},
    {EPoiType::Warehouse, EPoiGroup::Shopping},
    {EPoiType::Ski_Lift_Station, EPoiGroup::Transportation},
    {EPoiType::Zoo, EPoiGroup::Tourism},
    {EPoiType::Scenic_Panoramic_View, EPoiGroup::Tourism},
    {EPoiType::Transport_Company, EPoiGroup::Services_and_Education},
    {EPoiType::Casino, EPoiGroup::Social_Life},
    {EPoiType::Cinema, EPoiGroup::Social_Life},
    {EPoiType::Winery, EPoiGroup::Food_and_Drink},
    {EPoiType::Cargo_Centre, EPoiGroup::Services_and_Education},
    {EPoiType::Car_Shipping_Terminal, EPoiGroup::Transportation},
    {EPoiType::Camping_Ground, EPoiGroup::Tourism},
    {EPoiType::Caravan_Site, EPoiGroup::Tourism},
    {EPoiType::Coach_and_Lorry_Parking, EPoiGroup::Parking},
    {EPoiType::Community_Centre, EPoiGroup::Services_and_Education},
    {EPoiType::Customs, EPoiGroup::Services_and_Education},
    {EPoiType::Embassy, EPoiGroup::Services_and_Education},
    {EPoiType::Frontier_Crossing, EPoiGroup::Services_and_Education},
    {EPoiType::Motoring_Organization_Office, EPoiGroup::Vehicle_Services},
    {EPoiType::Recreation_Facility, EPoiGroup::Tourism},
    {EPoiType::Road_Side_Diner, EPoiGroup::Food_and_Drink},
    {EPoiType::School, EPoiGroup::Services_and_Education},
    {EPoiType::Shopping_Centre, EPoiGroup::Shopping},
    {EPoiType::Stadium, EPoiGroup::Sport},
    {EPoiType::Toll, EPoiGroup::Services_and_Education},
    {EPoiType::College_University, EPoiGroup::Services_and_Education},
    {EPoiType::Business_Facility, EPoiGroup::Services_and_Education},
    {EPoiType::Airport, EPoiGroup::Transportation},
    {EPoiType::Bus_Station, EPoiGroup::Transportation},
    {EPoiType::Exhibition_Centre, EPoiGroup::Services_and_Education},
    {EPoiType::Kindergarten, EPoiGroup::Services_and_Education},
    {EPoiType::Emergency_Call_Station, EPoiGroup::Emergency},
    {EPoiType::Emergency_Medical_Service, EPoiGroup::Emergency},
    {EPoiType::Fire_Brigade, EPoiGroup::Emergency},
    {EPoiType::Freeport, EPoiGroup::Services_and_Education},
    {EPoiType::Company, EPoiGroup::Services_and_Education},
    {EPoiType::ATM, EPoiGroup::BankATM},
    {EPoiType::Hippodrome, EPoiGroup::Sport},
    {EPoiType::Beach, EPoiGroup::Tourism},
    {EPoiType::Restaurant_Area, EPoiGroup::Food_and_Drink},
    {EPoiType::Ice_Skating_Rink, EPoiGroup::Sport},
    {EPoiType::Courthouse, EPoiGroup::Services_and_Education},
    {EPoiType::Mountain_Peak, EPoiGroup::Tourism},
    {EPoiType::Opera, EPoiGroup::Social_Life},
    {EPoiType::Concert_Hall, EPoiGroup::Social_Life},
    {EPoiType::Bovag_Garage, EPoiGroup::Vehicle_Services},
    {EPoiType::Tennis_Court, EPoiGroup::Sport},
    {EPoiType::Skating_Rink, EPoiGroup::Sport},
    {EPoiType::Water_Sport, EPoiGroup::Sport},
    {EPoiType::Music_Centre, EPoiGroup::Social_Life},
    {EPoiType::Doctor, EPoiGroup::Emergency},
    {EPoiType::Dentist, EPoiGroup::Emergency},
    {EPoiType::Veterinarian, EPoiGroup::Emergency},
    {EPoiType::Cafe_Pub, EPoiGroup::Food_and_Drink},
    {EPoiType::Convention_Centre, EPoiGroup::Services_and_Education},
    {EPoiType::Leisure_Centre, EPoiGroup::Social_Life},
    {EPoiType::Nightlife, EPoiGroup::Social_Life},
    {EPoiType::Yacht_Basin, EPoiGroup::Sport},
    {EPoiType::Condominium, EPoiGroup::Services_and_Education},
    {EPoiType::Commercial_Building, EPoiGroup::Services_and_Education},
    {EPoiType::Industrial_Building, EPoiGroup::Services_and_Education},
    {EPoiType::Natives_Reservation, EPoiGroup::Tourism},
    {EPoiType::Cemetery, EPoiGroup::Services_and_Education},
    {EPoiType::General, EPoiGroup::Social_Life},
    {EPoiType::Breakdown_Service, EPoiGroup::Emergency},
    {EPoiType::Vehicle_Equipment_Provider, EPoiGroup::Vehicle_Services},
    {EPoiType::Entertainment, EPoiGroup::Social_Life},
    {EPoiType::Abbey, EPoiGroup::Social_Life},
    {EPoiType::Amusement_Park, EPoiGroup::Social_Life},
    {EPoiType::Arts_Centre, EPoiGroup::Social_Life},
    {EPoiType::Building_Footprint, EPoiGroup::Tourism},
    {EPoiType::Castle, EPoiGroup::Tourism},
    {EPoiType::Church, EPoiGroup::Social_Life},
    {EPoiType::Factory_Ground_Philips, EPoiGroup::Services_and_Education},
    {EPoiType::Fortress, EPoiGroup::Tourism},
    {EPoiType::Golf_Course, EPoiGroup::Sport},
    {EPoiType::Holiday_Area, EPoiGroup::Tourism},
    {EPoiType::Library, EPoiGroup::Social_Life},
    {EPoiType::Lighthouse, EPoiGroup::Tourism},
    {EPoiType::Military_Cemetery, EPoiGroup::Services_and_Education},
    {EPoiType::Monastery, EPoiGroup::Social_Life},
    {EPoiType::Monument, EPoiGroup::Tourism},
    {EPoiType::Natural_Reserve, EPoiGroup::Tourism},
    {EPoiType::Prison, EPoiGroup::Services_and_Education},
    {EPoiType::Rocks, EPoiGroup::Tourism},
    {EPoiType::Sports_Hall, EPoiGroup::Sport},
    {EPoiType::State_Police_Office, EPoiGroup::Services_and_Education},
    {EPoiType::Walking_Area, EPoiGroup::Tourism},
    {EPoiType::Water_Mill, EPoiGroup::Tourism},
    {EPoiType::Windmill, EPoiGroup::Tourism},
    {EPoiType::Rent_a_Car_Parking, EPoiGroup::Parking},
    {EPoiType::Car_Racetrack, EPoiGroup::Sport},
    {EPoiType::Mountain_Pass, EPoiGroup::Tourism},
    {EPoiType::Swimming_Pool, EPoiGroup::Sport},
    {EPoiType::Government_Office, EPoiGroup::Services_and_Education},
    {EPoiType::Agricultural_Industry, EPoiGroup::Services_and_Education},
    {EPoiType::Construction, EPoiGroup::Services_and_Education},
    {EPoiType::Factories, EPoiGroup::Services_and_Education},
    {EPoiType::Media, EPoiGroup::Services_and_Education},
    {EPoiType::Medical_Material, EPoiGroup::Services_and_Education},
    {EPoiType::Personal_Services, EPoiGroup::Services_and_Education},
    {EPoiType::Professionals, EPoiGroup::Services_and_Education},
    {EPoiType::Real_Estate, EPoiGroup::Services_and_Education},
    {EPoiType::Services, EPoiGroup::Services_and_Education},
    {EPoiType::Border_Point, EPoiGroup::Services_and_Education},
    {EPoiType::Hair_And_Beauty, EPoiGroup::Shopping},
    {EPoiType::Groceries, EPoiGroup::Shopping},
    {EPoiType::Port, EPoiGroup::Transportation},
    {EPoiType::Exchange, EPoiGroup::Services_and_Education},
    {EPoiType::Money_Transfer, EPoiGroup::Services_and_Education},
    {EPoiType::Pastry_and_Sweets, EPoiGroup::Food_and_Drink},
    {EPoiType::Archeology, EPoiGroup::Tourism},
    {EPoiType::Ecotourism_Sites, EPoiGroup::Social_Life},
    {EPoiType::Hunting_Shop, EPoiGroup::Social_Life},
    {EPoiType::Kids_Place, EPoiGroup::Social_Life},
    {EPoiType::Mobile_Shop, EPoiGroup::Shopping},
    {EPoiType::Mosque, EPoiGroup::Social_Life},
    {EPoiType::Squares, EPoiGroup::Services_and_Education},
    {EPoiType::Local_Names, EPoiGroup::Services_and_Education},
    {EPoiType::TrafficLights, EPoiGroup::Vehicle_Services},
    {EPoiType::Parking_Garage, EPoiGroup::Parking},
    {EPoiType::Place_of_Worship, EPoiGroup::Social_Life},
    {EPoiType::Ferry_Terminal, EPoiGroup::Transportation},
    {EPoiType::Airline_Access, EPoiGroup::Transportation},
    {EPoiType::Open_Parking_Area, EPoiGroup::Parking},
    {EPoiType::Important_Tourist_Attraction, EPoiGroup::Tourism},
    {EPoiType::Railway_Station, EPoiGroup::Transportation},
    {EPoiType::Rest_Area, EPoiGroup::Vehicle_Services},
    {EPoiType::Shop, EPoiGroup::Shopping},
    {EPoiType::Park_and_Recreation_Area, EPoiGroup::Tourism},
    {EPoiType::Forest_Area, EPoiGroup::Tourism},
    {EPoiType::Military_Installation, EPoiGroup::Services_and_Education},
    {EPoiType::Public_Transport_Stop, EPoiGroup::Transportation},
    {EPoiType::Park_And_Ride, EPoiGroup::Vehicle_Services},
    {EPoiType::Wikipedia, EPoiGroup::Guides},
    {EPoiType::Car_Repair_Facility, EPoiGroup::Vehicle_Services},
    {EPoiType::Petrol_Station, EPoiGroup::Petrol_Station},
    {EPoiType::Hotel_or_Motel, EPoiGroup::Accommodation},
    {EPoiType::Restaurant, EPoiGroup::Food_and_Drink},
    {EPoiType::Cash_Dispenser, EPoiGroup::Services_and_Education},
    {EPoiType::Car_Dealer, EPoiGroup::Vehicle_Services},
    {EPoiType::Food, EPoiGroup::Food_and_Drink},
    {EPoiType::Speed_Cameras, EPoiGroup::Vehicle_Services},
    {EPoiType::Supermarket, EPoiGroup::Shopping},
    {EPoiType::Car_Services, EPoiGroup::Vehicle_Services},
    {EPoiType::Accessories_Furniture, EPoiGroup::Shopping},
    {EPoiType::Books_Cards, EPoiGroup::Shopping},
    {EPoiType::Childrens_Fashion, EPoiGroup::Shopping},
    {EPoiType::Children_Toys, EPoiGroup::Shopping},
    {EPoiType::Cosmetics_Perfumes, EPoiGroup::Shopping},
    {EPoiType::Electronics_Mobiles, EPoiGroup::Shopping},
    {EPoiType::Fashion_Mixed, EPoiGroup::Shopping},
    {EPoiType::Fashion_Accessories, EPoiGroup::Shopping},
    {EPoiType::Traditional_Fashion, EPoiGroup::Shopping},
    {EPoiType::Gifts_Antiques, EPoiGroup::Shopping},
    {EPoiType::Jewellery_Watches, EPoiGroup::Shopping},
    {EPoiType::Ladies_Fashion, EPoiGroup::Shopping},
    {EPoiType::Lifestyle_Fitness, EPoiGroup::Shopping},
    {EPoiType::Men_s_Fashion, EPoiGroup::Shopping},
    {EPoiType::Opticians_Sunglasses, EPoiGroup::Shopping},
    {EPoiType::Shoes_Bags, EPoiGroup::Shopping},
    {EPoiType::Sports, EPoiGroup::Shopping},
    {EPoiType::Metro, EPoiGroup::Transportation},
    {EPoiType::Chevrolet_Car_Dealer, EPoiGroup::Vehicle_Services},
    {EPoiType::Chevrolet_Car_Repair, EPoiGroup::Vehicle_Services},
};
}  // namespace

// The view covers the whole array and takes its length from it, so a new row needs no count to be
// changed. It owns nothing, yet callers may keep it: the array has static storage and lives as
// long as the program. Being constexpr, the array is also complete before any constructor runs at
// start-up, so a settings object made during static initialisation finds every row.
std::span<const SPoiTypeGroup> PoiGroupTable()
{
    // The array converts to a span of constant rows without copying, so callers can read the rows
    // but not change them.
    return kPoiGroups;
}
}  // namespace MapReader

// Unlike the table, this list includes Unknown, so the value that stands for no type has a name
// too. A new type has to be entered in three places: the enum's declaration, the group table and
// this list. The group enum registered after it has constants that no row of the table uses:
// Unknown, Extensions, FourSquare, LocalSearch, CustomPois, Friends and Photos. GetPoiGroup gives
// Unknown for a type it can't find and never gives the other six, so a POI of one of those groups
// has to get its group by another way than its type.
BEGIN_REGISTER_ENUM(MapReader::EPoiType)
ENUM_CONST(Unknown)
ENUM_CONST(Rent_a_Car_Facility)
ENUM_CONST(Tourist_Information_Office)
ENUM_CONST(Museum)
ENUM_CONST(Theatre)
ENUM_CONST(Cultural_Centre)
ENUM_CONST(Sports_Centre)
ENUM_CONST(Hospital_Polyclinic)
ENUM_CONST(Police_Station)
ENUM_CONST(City_Hall)
ENUM_CONST(Post_Office)
ENUM_CONST(First_Aid_Post)
ENUM_CONST(Pharmacy)
ENUM_CONST(Department_Store)
ENUM_CONST(Bank)
ENUM_CONST(Travel_Agency)
ENUM_CONST(Public_Phone)
ENUM_CONST(Warehouse)
ENUM_CONST(Ski_Lift_Station)
ENUM_CONST(Zoo)
ENUM_CONST(Scenic_Panoramic_View)
ENUM_CONST(Transport_Company)
ENUM_CONST(Casino)
ENUM_CONST(Cinema)
ENUM_CONST(Winery)
ENUM_CONST(Cargo_Centre)
ENUM_CONST(Car_Shipping_Terminal)
ENUM_CONST(Camping_Ground)
ENUM_CONST(Caravan_Site)
ENUM_CONST(Coach_and_Lorry_Parking)
ENUM_CONST(Community_Centre)
ENUM_CONST(Customs)
ENUM_CONST(Embassy)
ENUM_CONST(Frontier_Crossing)
ENUM_CONST(Motoring_Organization_Office)
ENUM_CONST(Recreation_Facility)
ENUM_CONST(Road_Side_Diner)
ENUM_CONST(School)
ENUM_CONST(Shopping_Centre)
ENUM_CONST(Stadium)
ENUM_CONST(Toll)
ENUM_CONST(College_University)
ENUM_CONST(Business_Facility)
ENUM_CONST(Airport)
ENUM_CONST(Bus_Station)
ENUM_CONST(Exhibition_Centre)
ENUM_CONST(Kindergarten)
ENUM_CONST(Emergency_Call_Station)
ENUM_CONST(Emergency_Medical_Service)
ENUM_CONST(Fire_Brigade)
ENUM_CONST(Freeport)
ENUM_CONST(Company)
ENUM_CONST(ATM)
ENUM_CONST(Hippodrome)
ENUM_CONST(Beach)
ENUM_CONST(Restaurant_Area)
ENUM_CONST(Ice_Skating_Rink)
ENUM_CONST(Courthouse)
ENUM_CONST(Mountain_Peak)
ENUM_CONST(Opera)
ENUM_CONST(Concert_Hall)
ENUM_CONST(Bovag_Garage)
ENUM_CONST(Tennis_Court)
ENUM_CONST(Skating_Rink)
ENUM_CONST(Water_Sport)
ENUM_CONST(Music_Centre)
ENUM_CONST(Doctor)
ENUM_CONST(Dentist)
ENUM_CONST(Veterinarian)
ENUM_CONST(Cafe_Pub)
ENUM_CONST(Convention_Centre)
ENUM_CONST(Leisure_Centre)
ENUM_CONST(Nightlife)
ENUM_CONST(Yacht_Basin)
ENUM_CONST(Condominium)
ENUM_CONST(Commercial_Building)
ENUM_CONST(Industrial_Building)
ENUM_CONST(Natives_Reservation)
ENUM_CONST(Cemetery)
ENUM_CONST(General)
ENUM_CONST(Breakdown_Service)
ENUM_CONST(Vehicle_Equipment_Provider)
ENUM_CONST(Entertainment)
ENUM_CONST(Abbey)
ENUM_CONST(Amusement_Park)
ENUM_CONST(Arts_Centre)
ENUM_CONST(Building_Footprint)
ENUM_CONST(Castle)
ENUM_CONST(Church)
ENUM_CONST(Factory_Ground_Philips)
ENUM_CONST(Fortress)
ENUM_CONST(Golf_Course)
ENUM_CONST(Holiday_Area)
ENUM_CONST(Library)
ENUM_CONST(Lighthouse)
ENUM_CONST(Military_Cemetery)
ENUM_CONST(Monastery)
ENUM_CONST(Monument)
ENUM_CONST(Natural_Reserve)
ENUM_CONST(Prison)
ENUM_CONST(Rocks)
ENUM_CONST(Sports_Hall)
ENUM_CONST(State_Police_Office)
ENUM_CONST(Walking_Area)
ENUM_CONST(Water_Mill)
ENUM_CONST(Windmill)
ENUM_CONST(Rent_a_Car_Parking)
ENUM_CONST(Car_Racetrack)
ENUM_CONST(Mountain_Pass)
ENUM_CONST(Swimming_Pool)
ENUM_CONST(Government_Office)
ENUM_CONST(Agricultural_Industry)
ENUM_CONST(Construction)
ENUM_CONST(Factories)
ENUM_CONST(Media)
ENUM_CONST(Medical_Material)
ENUM_CONST(Personal_Services)
ENUM_CONST(Professionals)
ENUM_CONST(Real_Estate)
ENUM_CONST(Services)
ENUM_CONST(Border_Point)
ENUM_CONST(Hair_And_Beauty)
ENUM_CONST(Groceries)
ENUM_CONST(Port)
ENUM_CONST(Exchange)
ENUM_CONST(Money_Transfer)
ENUM_CONST(Pastry_and_Sweets)
ENUM_CONST(Archeology)
ENUM_CONST(Ecotourism_Sites)
ENUM_CONST(Hunting_Shop)
ENUM_CONST(Kids_Place)
ENUM_CONST(Mobile_Shop)
ENUM_CONST(Mosque)
ENUM_CONST(Squares)
ENUM_CONST(Local_Names)
ENUM_CONST(TrafficLights)
ENUM_CONST(Parking_Garage)
ENUM_CONST(Place_of_Worship)
ENUM_CONST(Ferry_Terminal)
ENUM_CONST(Airline_Access)
ENUM_CONST(Open_Parking_Area)
ENUM_CONST(Important_Tourist_Attraction)
ENUM_CONST(Railway_Station)
ENUM_CONST(Rest_Area)
ENUM_CONST(Shop)
ENUM_CONST(Park_and_Recreation_Area)
ENUM_CONST(Forest_Area)
ENUM_CONST(Military_Installation)
ENUM_CONST(Public_Transport_Stop)
ENUM_CONST(Park_And_Ride)
ENUM_CONST(Wikipedia)
ENUM_CONST(Car_Repair_Facility)
ENUM_CONST(Petrol_Station)
ENUM_CONST(Hotel_or_Motel)
ENUM_CONST(Restaurant)
ENUM_CONST(Cash_Dispenser)
ENUM_CONST(Car_Dealer)
ENUM_CONST(Food)
ENUM_CONST(Speed_Cameras)
ENUM_CONST(Supermarket)
ENUM_CONST(Car_Services)
ENUM_CONST(Accessories_Furniture)
ENUM_CONST(Books_Cards)
ENUM_CONST(Childrens_Fashion)
ENUM_CONST(Children_Toys)
ENUM_CONST(Cosmetics_Perfumes)
ENUM_CONST(Electronics_Mobiles)
ENUM_CONST(Fashion_Mixed)
ENUM_CONST(Fashion_Accessories)
ENUM_CONST(Traditional_Fashion)
ENUM_CONST(Gifts_Antiques)
ENUM_CONST(Jewellery_Watches)
ENUM_CONST(Ladies_Fashion)
ENUM_CONST(Lifestyle_Fitness)
ENUM_CONST(Men_s_Fashion)
ENUM_CONST(Opticians_Sunglasses)
ENUM_CONST(Shoes_Bags)
ENUM_CONST(Sports)
ENUM_CONST(Metro)
ENUM_CONST(Chevrolet_Car_Dealer)
ENUM_CONST(Chevrolet_Car_Repair)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM(MapReader::EPoiGroup)
ENUM_CONST(Unknown)
ENUM_CONST(Extensions)
ENUM_CONST(FourSquare)
ENUM_CONST(LocalSearch)
ENUM_CONST(CustomPois)
ENUM_CONST(Friends)
ENUM_CONST(Photos)
ENUM_CONST(Food_and_Drink)
ENUM_CONST(Accommodation)
ENUM_CONST(Shopping)
ENUM_CONST(Transportation)
ENUM_CONST(Tourism)
ENUM_CONST(Social_Life)
ENUM_CONST(Services_and_Education)
ENUM_CONST(Sport)
ENUM_CONST(Vehicle_Services)
ENUM_CONST(Emergency)
ENUM_CONST(Guides)
ENUM_CONST(Parking)
ENUM_CONST(Petrol_Station)
ENUM_CONST(BankATM)
END_REGISTER_ENUM()
