// The Objective-C places' values: picked POIs and cities, the POI classification and its names, the places with their
// detail texts, parking places and petrol stations, each made from its Morva:: value.
#import "ObjC/Places/Values/MVCityObject.h"
#import "ObjC/Places/Values/MVParking.h"
#import "ObjC/Places/Values/MVPetrolStation.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSData.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSKeyedArchiver.h>
#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>
#import <Foundation/NSValue.h>

#include "Support/ObjC/ObjCTest.h"

#include <limits>
#include <string>

namespace
{
using namespace Morva::Places;
using Morva::ObjectId;
using Morva::Position::GeoCoordinates;

class MVPlaceValuesTest : public MorvaTest::ObjCTest
{
};

LocationInfo AddressAndPhone()
{
    LocationInfo info;
    info.fields[ELocationInfoField::Address] = {"Place du Casino", "98000 Monaco"};
    info.fields[ELocationInfoField::Phone] = {"+377 98 06 21 21"};
    return info;
}

TEST_F(MVPlaceValuesTest, CategoriesAndGroupsKeepTheirNumbersWithinTheirRange)
{
    EXPECT_EQ([MVPoiObject poiCategoryFromSdkCategory:static_cast<EPoiCategory>(180)],
              MVPoiCategoryChevrolet_Car_Repair);
    EXPECT_EQ([MVPoiObject poiCategoryFromSdkCategory:static_cast<EPoiCategory>(181)], MVPoiCategoryUnknown);
    EXPECT_EQ([MVPoiObject sdkPoiCategoryFromMVPoiCategory:static_cast<MVPoiCategory>(-1)], EPoiCategory::Unknown);
    EXPECT_EQ([MVPoiObject sdkPoiCategoryFromMVPoiCategory:MVPoiCategoryMuseum], EPoiCategory::Museum);
    EXPECT_EQ([MVPoiObject sdkGroupFromMVPoiGroup:MVPoiGroupBankATM], EPoiGroup::BankATM);
    EXPECT_EQ([MVPoiObject sdkGroupFromMVPoiGroup:static_cast<MVPoiGroup>(15)], EPoiGroup::Unknown);
    EXPECT_EQ([MVPoiObject poiGroupFromSdkGroup:static_cast<EPoiGroup>(-3)], MVPoiGroupUnknown);

    const struct
    {
        NSString* name;
        const char* expected;  // null: nil
    } names[] = {
        {[MVPoiObject poiGroupToString:MVPoiGroupParking], "MVPoiGroupParking"},
        {[MVPoiObject poiGroupToString:static_cast<MVPoiGroup>(15)], nullptr},
        {[MVPoiObject poiCategoryToString:MVPoiCategoryUnknown], "MVPoiCategoryUnknown"},
        {[MVPoiObject poiCategoryToString:static_cast<MVPoiCategory>(152)], "MVPoiCategoryPetrol_Station"},
        {[MVPoiObject poiCategoryToString:static_cast<MVPoiCategory>(174)], "MVPoiCategoryMen_s_Fashion"},
        {[MVPoiObject poiCategoryToString:static_cast<MVPoiCategory>(181)], nullptr},
        {[MVLocationInfo fieldTypeToString:MVLocationInfoFieldGPS], "MVLocationInfoFieldGPS"},
        {[MVParking MVParkingTypeToString:MVParkingTypeCarpark], "MVParkingTypeCarpark"},
        {[MVParking MVParkingFreeSpaceToString:static_cast<MVParkingFreeSpace>(4)], nullptr},
        {[MVFuelPrice MVFuelToString:MVFuelLPG], "MVFuelLPG"},
    };
    for (const auto& name : names)
    {
        SCOPED_TRACE(name.expected ? name.expected : "nil");
        if (name.expected)
            EXPECT_EQ(MorvaTest::Text(name.name), name.expected);
        else
            EXPECT_EQ(name.name, nil);
    }
}

// A picked item without a valid position has no coordinate; two POIs at one coordinate are equal whatever their ids.
TEST_F(MVPlaceValuesTest, PickedItemsKeepTheirIdsAndAValidPositionOnly)
{
    const ObjectId bytes({14, 1, 2, 3});
    MVPoiObject* const nowhere = [[[MVPoiObject alloc] initWithSdkPoi:PoiObject(GeoCoordinates(), bytes)] autorelease];
    EXPECT_EQ([nowhere coordinate], nil);
    EXPECT_EQ([nowhere poiId], bytes);
    EXPECT_EQ([nowhere type], MvProxyObjectTypePoi);
    EXPECT_EQ([nowhere baseType], MVViewObjectTypeProxy);

    MVPoiObject* const casino =
        [[[MVPoiObject alloc] initWithSdkPoi:PoiObject({43.73945, 7.42783}, bytes)] autorelease];
    MVPoiObject* const other =
        [[[MVPoiObject alloc] initWithSdkPoi:PoiObject({43.73945, 7.42783}, ObjectId({14, 9}))] autorelease];
    EXPECT_TRUE([casino isEqual:other]);
    EXPECT_EQ([casino hash], [other hash]);

    MVCityObject* const city = [[[MVCityObject alloc]
        initWithSdkCityObject:CityObject({43.7384, 7.4246}, ObjectId({18, 4}), "Monte-Carlo")] autorelease];
    EXPECT_EQ(MorvaTest::Text([city name]), "Monte-Carlo");
    EXPECT_EQ([city type], MvProxyObjectTypeCity);
    ASSERT_NE([city coordinate], nil);
    EXPECT_DOUBLE_EQ([[city coordinate] latitude], 43.7384);
    EXPECT_EQ([city cityId], ObjectId({18, 4}));
    MVCityObject* const unplaced =
        [[[MVCityObject alloc] initWithSdkCityObject:CityObject(GeoCoordinates(), ObjectId({18, 4}))] autorelease];
    EXPECT_EQ([unplaced coordinate], nil);
    EXPECT_EQ(MorvaTest::Text([unplaced name]), "");
}

TEST_F(MVPlaceValuesTest, LocationInfoIsTheTextsByField)
{
    MVLocationInfo* const info = [[[MVLocationInfo alloc] initWithLocationInfo:AddressAndPhone()] autorelease];
    EXPECT_EQ([[info fields] count], 2u);
    NSArray* const address = [info valuesForField:MVLocationInfoFieldAddress];
    ASSERT_EQ([address count], 2u);
    EXPECT_EQ(MorvaTest::Text([address objectAtIndex:1]), "98000 Monaco");
    EXPECT_NE([[info fields] objectForKey:[NSNumber numberWithInteger:3]], nil);
    EXPECT_EQ([info valuesForField:MVLocationInfoFieldImage], nil);

    EXPECT_EQ([[MVLocationInfo keyForInfoField:ELocationInfoField::GPS] integerValue], 38);
    const MorvaTest::Raised raised =
        MorvaTest::CatchRaised([] { [MVLocationInfo keyForInfoField:static_cast<ELocationInfoField>(39)]; });
    EXPECT_EQ(raised.name, "NSInvalidArgumentException");
    EXPECT_EQ(raised.reason, "ELocationInfoField not handled in switch!");

    EXPECT_TRUE([info isEqual:[[[MVLocationInfo alloc] initWithLocationInfo:AddressAndPhone()] autorelease]]);
    EXPECT_FALSE([info isEqual:[info fields]]);
    EXPECT_FALSE([[[MVLocationInfo new] autorelease] isEqual:[[MVLocationInfo new] autorelease]]);
}

// Keyed archiving gives back equal detail texts; an archive without them gives none.
TEST_F(MVPlaceValuesTest, LocationInfoComesBackFromItsArchive)
{
    MVLocationInfo* const info = [[[MVLocationInfo alloc] initWithLocationInfo:AddressAndPhone()] autorelease];
    NSData* const archive = [NSKeyedArchiver archivedDataWithRootObject:info];
    MVLocationInfo* const back = [NSKeyedUnarchiver unarchiveObjectWithData:archive];
    ASSERT_NE(back, nil);
    EXPECT_TRUE([back isKindOfClass:[MVLocationInfo class]]);
    EXPECT_TRUE([back isEqual:info]);

    MVLocationInfo* const empty = [NSKeyedUnarchiver
        unarchiveObjectWithData:[NSKeyedArchiver archivedDataWithRootObject:[[MVLocationInfo new] autorelease]]];
    ASSERT_NE(empty, nil);
    EXPECT_EQ([empty fields], nil);
    EXPECT_EQ([empty valuesForField:MVLocationInfoFieldPhone], nil);
}

// A place without a position still has a coordinate, of the unset values; its description names its classification.
TEST_F(MVPlaceValuesTest, APlaceKeepsWhatItWasMadeOf)
{
    Place sdk;
    sdk.name = "Café de Paris";
    sdk.category = EPoiCategory::Restaurant;
    sdk.group = EPoiGroup::Food_and_Drink;
    sdk.countryIso = "mc";
    sdk.locationInfo = AddressAndPhone();
    MVPlace* const place = [[[MVPlace alloc] initWithSdkPlace:sdk] autorelease];
    EXPECT_EQ(MorvaTest::Text([place name]), "Café de Paris");
    EXPECT_EQ([place category], MVPoiCategoryRestaurant);
    EXPECT_EQ([place group], MVPoiGroupFood_and_Drink);
    EXPECT_EQ(MorvaTest::Text([place countryIso]), "mc");
    EXPECT_TRUE(
        [[place locationInfo] isEqual:[[[MVLocationInfo alloc] initWithLocationInfo:sdk.locationInfo] autorelease]]);
    ASSERT_NE([place coordinate], nil);
    EXPECT_EQ([[place coordinate] latitude], std::numeric_limits<double>::lowest());
    const std::string description = MorvaTest::Text([place debugDescription]);
    EXPECT_NE(description.find("Group: MVPoiGroupFood_and_Drink\nCategory: MVPoiCategoryRestaurant\n"),
              std::string::npos)
        << description;
}

TEST_F(MVPlaceValuesTest, OnlinePlacesKeepTheirServicesData)
{
    Parking sdkParking;
    sdkParking.priceLevel = Parking::PriceLevel::Numeric;
    sdkParking.freeSpace = Parking::FreeSpace::High;
    sdkParking.parkType = Parking::ParkType::Street;
    sdkParking.availableSpaces = -1;
    sdkParking.price = "2.50EUR / 1 hour";
    MVParking* const parking = [[[MVParking alloc] initWithSdkParking:sdkParking] autorelease];
    EXPECT_EQ([parking priceLevel], MVParkingPriceLevelNumeric);
    EXPECT_EQ([parking freeSpace], MVParkingFreeSpaceHigh);
    EXPECT_EQ([parking type], MVParkingTypeStreet);
    EXPECT_EQ([parking availableSpaces], -1);
    EXPECT_EQ(MorvaTest::Text([parking price]), "2.50EUR / 1 hour");
    const std::string description = MorvaTest::Text([parking debugDescription]);
    EXPECT_NE(description.find("FreeSpaceLevel: MVParkingFreeSpaceHigh\nParkingType: MVParkingTypeStreet\n"),
              std::string::npos)
        << description;

    PetrolStation sdkStation;
    MVPetrolStation* const none = [[[MVPetrolStation alloc] initWithSdkPetrolStation:sdkStation] autorelease];
    ASSERT_NE([none fuelPrices], nil);
    EXPECT_EQ([[none fuelPrices] count], 0u);
    sdkStation.fuelPrices = {{PetrolStation::FuelPrice::FuelType::Diesel, "EUR", "Gazole", 1.759},
                             {PetrolStation::FuelPrice::FuelType::Diesel, "EUR", "Gazole", 1.759}};
    MVPetrolStation* const station = [[[MVPetrolStation alloc] initWithSdkPetrolStation:sdkStation] autorelease];
    ASSERT_EQ([[station fuelPrices] count], 2u);
    MVFuelPrice* const price = [[station fuelPrices] anyObject];
    EXPECT_EQ([price fuelType], MVFuelDiesel);
    EXPECT_EQ(MorvaTest::Text([price fuelSubType]), "Gazole");
    EXPECT_DOUBLE_EQ([price price], 1.759);
}
}  // namespace
