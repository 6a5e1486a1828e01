#import "ObjC/Places/Values/MVPoiObject.h"

#import <Foundation/NSString.h>

#include <cstddef>

namespace
{
// By number.
NSString* const kGroupNames[] = {
    @"MVPoiGroupUnknown",        @"MVPoiGroupFood_and_Drink",
    @"MVPoiGroupAccommodation",  @"MVPoiGroupShopping",
    @"MVPoiGroupTransportation", @"MVPoiGroupTourism",
    @"MVPoiGroupSocial_Life",    @"MVPoiGroupServices_and_Education",
    @"MVPoiGroupSport",          @"MVPoiGroupVehicle_Services",
    @"MVPoiGroupEmergency",      @"MVPoiGroupGuides",
    @"MVPoiGroupParking",        @"MVPoiGroupPetrol_Station",
    @"MVPoiGroupBankATM",
};

NSString* const kCategoryNames[] = {
    @"MVPoiCategoryUnknown",
    @"MVPoiCategoryRent_a_Car_Facility",
    @"MVPoiCategoryTourist_Information_Office",
    @"MVPoiCategoryMuseum",
    @"MVPoiCategoryTheatre",
    @"MVPoiCategoryCultural_Centre",
    @"MVPoiCategorySports_Centre",
    @"MVPoiCategoryHospital_Polyclinic",
    @"MVPoiCategoryPolice_Station",
    @"MVPoiCategoryCity_Hall",
    @"MVPoiCategoryPost_Office",
    @"MVPoiCategoryFirst_Aid_Post",
    @"MVPoiCategoryPharmacy",
    @"MVPoiCategoryDepartment_Store",
    @"MVPoiCategoryBank",
    @"MVPoiCategoryTravel_Agency",
    @"MVPoiCategoryPublic_Phone",
    @"MVPoiCategoryWarehouse",
    @"MVPoiCategorySki_Lift_Station",
    @"MVPoiCategoryZoo",
    @"MVPoiCategoryScenic_Panoramic_View",
    @"MVPoiCategoryTransport_Company",
    @"MVPoiCategoryCasino",
    @"MVPoiCategoryCinema",
    @"MVPoiCategoryWinery",
    @"MVPoiCategoryCargo_Centre",
    @"MVPoiCategoryCar_Shipping_Terminal",
    @"MVPoiCategoryCamping_Ground",
    @"MVPoiCategoryCaravan_Site",
    @"MVPoiCategoryCoach_and_Lorry_Parking",
    @"MVPoiCategoryCommunity_Centre",
    @"MVPoiCategoryCustoms",
    @"MVPoiCategoryEmbassy",
    @"MVPoiCategoryFrontier_Crossing",
    @"MVPoiCategoryMotoring_Organization_Office",
    @"MVPoiCategoryRecreation_Facility",
    @"MVPoiCategoryRoad_Side_Diner",
    @"MVPoiCategorySchool",
    @"MVPoiCategoryShopping_Centre",
    @"MVPoiCategoryStadium",
    @"MVPoiCategoryToll",
    @"MVPoiCategoryCollege_University",
    @"MVPoiCategoryBusiness_Facility",
    @"MVPoiCategoryAirport",
    @"MVPoiCategoryBus_Station",
    @"MVPoiCategoryExhibition_Centre",
    @"MVPoiCategoryKindergarten",
    @"MVPoiCategoryEmergency_Call_Station",
    @"MVPoiCategoryEmergency_Medical_Service",
    @"MVPoiCategoryFire_Brigade",
    @"MVPoiCategoryFreeport",
    @"MVPoiCategoryCompany",
    @"MVPoiCategoryATM",
    @"MVPoiCategoryHippodrome",
    @"MVPoiCategoryBeach",
    @"MVPoiCategoryRestaurant_Area",
    @"MVPoiCategoryIce_Skating_Rink",
    @"MVPoiCategoryCourthouse",
    @"MVPoiCategoryMountain_Peak",
    @"MVPoiCategoryOpera",
    @"MVPoiCategoryConcert_Hall",
    @"MVPoiCategoryBovag_Garage",
    @"MVPoiCategoryTennis_Court",
    @"MVPoiCategorySkating_Rink",
    @"MVPoiCategoryWater_Sport",
    @"MVPoiCategoryMusic_Centre",
    @"MVPoiCategoryDoctor",
    @"MVPoiCategoryDentist",
    @"MVPoiCategoryVeterinarian",
    @"MVPoiCategoryCafe_Pub",
    @"MVPoiCategoryConvention_Centre",
    @"MVPoiCategoryLeisure_Centre",
    @"MVPoiCategoryNightlife",
    @"MVPoiCategoryYacht_Basin",
    @"MVPoiCategoryCondominium",
    @"MVPoiCategoryCommercial_Building",
    @"MVPoiCategoryIndustrial_Building",
    @"MVPoiCategoryNatives_Reservation",
    @"MVPoiCategoryCemetery",
    @"MVPoiCategoryGeneral",
    @"MVPoiCategoryBreakdown_Service",
    @"MVPoiCategoryVehicle_Equipment_Provider",
    @"MVPoiCategoryEntertainment",
    @"MVPoiCategoryAbbey",
    @"MVPoiCategoryAmusement_Park",
    @"MVPoiCategoryArts_Centre",
    @"MVPoiCategoryBuilding_Footprint",
    @"MVPoiCategoryCastle",
    @"MVPoiCategoryChurch",
    @"MVPoiCategoryFactory_Ground_Philips",
    @"MVPoiCategoryFortress",
    @"MVPoiCategoryGolf_Course",
    @"MVPoiCategoryHoliday_Area",
    @"MVPoiCategoryLibrary",
    @"MVPoiCategoryLighthouse",
    @"MVPoiCategoryMilitary_Cemetery",
    @"MVPoiCategoryMonastery",
    @"MVPoiCategoryMonument",
    @"MVPoiCategoryNatural_Reserve",
    @"MVPoiCategoryPrison",
    @"MVPoiCategoryRocks",
    @"MVPoiCategorySports_Hall",
    @"MVPoiCategoryState_Police_Office",
    @"MVPoiCategoryWalking_Area",
    @"MVPoiCategoryWater_Mill",
    @"MVPoiCategoryWindmill",
    @"MVPoiCategoryRent_a_Car_Parking",
    @"MVPoiCategoryCar_Racetrack",
    @"MVPoiCategoryMountain_Pass",
    @"MVPoiCategorySwimming_Pool",
    @"MVPoiCategoryGovernment_Office",
    @"MVPoiCategoryAgricultural_Industry",
    @"MVPoiCategoryConstruction",
    @"MVPoiCategoryFactories",
    @"MVPoiCategoryMedia",
    @"MVPoiCategoryMedical_Material",
    @"MVPoiCategoryPersonal_Services",
    @"MVPoiCategoryProfessionals",
    @"MVPoiCategoryReal_Estate",
    @"MVPoiCategoryServices",
    @"MVPoiCategoryBorder_Point",
    @"MVPoiCategoryHair_And_Beauty",
    @"MVPoiCategoryGroceries",
    @"MVPoiCategoryPort",
    @"MVPoiCategoryExchange",
    @"MVPoiCategoryMoney_Transfer",
    @"MVPoiCategoryPastry_and_Sweets",
    @"MVPoiCategoryArcheology",
    @"MVPoiCategoryEcotourism_Sites",
    @"MVPoiCategoryHunting_Shop",
    @"MVPoiCategoryKids_Place",
    @"MVPoiCategoryMobile_Shop",
    @"MVPoiCategoryMosque",
    @"MVPoiCategorySquares",
    @"MVPoiCategoryLocal_Names",
    @"MVPoiCategoryTrafficLights",
    @"MVPoiCategoryParking_Garage",
    @"MVPoiCategoryPlace_of_Worship",
    @"MVPoiCategoryFerry_Terminal",
    @"MVPoiCategoryAirline_Access",
    @"MVPoiCategoryOpen_Parking_Area",
    @"MVPoiCategoryImportant_Tourist_Attraction",
    @"MVPoiCategoryRailway_Station",
    @"MVPoiCategoryRest_Area",
    @"MVPoiCategoryShop",
    @"MVPoiCategoryPark_and_Recreation_Area",
    @"MVPoiCategoryForest_Area",
    @"MVPoiCategoryMilitary_Installation",
    @"MVPoiCategoryPublic_Transport_Stop",
    @"MVPoiCategoryPark_And_Ride",
    @"MVPoiCategoryWikipedia",
    @"MVPoiCategoryCar_Repair_Facility",
    @"MVPoiCategoryPetrol_Station",
    @"MVPoiCategoryHotel_or_Motel",
    @"MVPoiCategoryRestaurant",
    @"MVPoiCategoryCash_Dispenser",
    @"MVPoiCategoryCar_Dealer",
    @"MVPoiCategoryFood",
    @"MVPoiCategorySpeed_Cameras",
    @"MVPoiCategorySupermarket",
    @"MVPoiCategoryCar_Services",
    @"MVPoiCategoryAccessories_Furniture",
    @"MVPoiCategoryBooks_Cards",
    @"MVPoiCategoryChildrens_Fashion",
    @"MVPoiCategoryChildren_Toys",
    @"MVPoiCategoryCosmetics_Perfumes",
    @"MVPoiCategoryElectronics_Mobiles",
    @"MVPoiCategoryFashion_Mixed",
    @"MVPoiCategoryFashion_Accessories",
    @"MVPoiCategoryTraditional_Fashion",
    @"MVPoiCategoryGifts_Antiques",
    @"MVPoiCategoryJewellery_Watches",
    @"MVPoiCategoryLadies_Fashion",
    @"MVPoiCategoryLifestyle_Fitness",
    @"MVPoiCategoryMen_s_Fashion",
    @"MVPoiCategoryOpticians_Sunglasses",
    @"MVPoiCategoryShoes_Bags",
    @"MVPoiCategorySports",
    @"MVPoiCategoryMetro",
    @"MVPoiCategoryChevrolet_Car_Dealer",
    @"MVPoiCategoryChevrolet_Car_Repair",
};

template <std::size_t Count> NSString* NameOf(NSString* const (&names)[Count], NSInteger value)
{
    return value >= 0 && static_cast<std::size_t>(value) < Count ? names[value] : nil;
}

// The same number within 1 to last, else 0.
template <class To, class From> To Bounded(From value, NSInteger last)
{
    const auto number = static_cast<NSInteger>(value);
    return static_cast<To>(number >= 1 && number <= last ? number : 0);
}
}  // namespace

@implementation MVPoiObject

- (instancetype)initWithSdkPoi:(const Morva::Places::PoiObject&)poi
{
    MVGeoCoordinate* const coordinate =
        poi.coordinates.IsValidGeo() ? [[[MVGeoCoordinate alloc] initWithSdkCoordinate:poi.coordinates] autorelease]
                                     : nil;
    if (!(self = [super initWithCoordinate:coordinate type:MvProxyObjectTypePoi]))
        return nil;
    _poiId = poi.poiId;
    return self;
}

- (Morva::ObjectId)poiId
{
    return _poiId;
}

- (void)setPoiId:(const Morva::ObjectId&)poiId
{
    _poiId = poiId;
}

+ (MVPoiCategory)poiCategoryFromSdkCategory:(Morva::Places::EPoiCategory)category
{
    return Bounded<MVPoiCategory>(category, MVPoiCategoryChevrolet_Car_Repair);
}

+ (Morva::Places::EPoiCategory)sdkPoiCategoryFromMVPoiCategory:(MVPoiCategory)category
{
    return Bounded<Morva::Places::EPoiCategory>(category, MVPoiCategoryChevrolet_Car_Repair);
}

+ (MVPoiGroup)poiGroupFromSdkGroup:(Morva::Places::EPoiGroup)group
{
    return Bounded<MVPoiGroup>(group, MVPoiGroupBankATM);
}

+ (Morva::Places::EPoiGroup)sdkGroupFromMVPoiGroup:(MVPoiGroup)group
{
    return Bounded<Morva::Places::EPoiGroup>(group, MVPoiGroupBankATM);
}

+ (NSString*)poiCategoryToString:(MVPoiCategory)category
{
    return NameOf(kCategoryNames, category);
}

+ (NSString*)poiGroupToString:(MVPoiGroup)group
{
    return NameOf(kGroupNames, group);
}

@end
