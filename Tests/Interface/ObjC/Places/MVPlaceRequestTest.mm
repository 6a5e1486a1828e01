// The Objective-C place request as the Morva:: one, the places of a search wrapped by their kind, and the shared
// places before the framework runs.
#import "ObjC/Places/Internal/PlacesOfSdk.h"
#import "ObjC/Places/MVPlaces.h"
#import "ObjC/Places/Values/MVParking.h"
#import "ObjC/Places/Values/MVPetrolStation.h"

#import <Foundation/NSString.h>

#include "Support/ObjC/ObjCTest.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Places;

class MVPlaceRequestTest : public MorvaTest::ObjCTest
{
};

MVGeoCoordinate* Casino()
{
    return [[[MVGeoCoordinate alloc] initWithLatitude:43.73945 longitude:7.42783] autorelease];
}

// The group decides when there is one; a group or a category outside its enumeration goes as one the places refuse,
// not as none (which would search every category).
TEST_F(MVPlaceRequestTest, TheGroupOrElseTheCategoryIsSearched)
{
    const struct
    {
        MVPoiGroup group;
        MVPoiCategory category;
        EPoiGroup sdkGroup;
        EPoiCategory sdkCategory;
    } cases[] = {
        {MVPoiGroupUnknown, MVPoiCategoryMuseum, EPoiGroup::Unknown, EPoiCategory::Museum},
        {MVPoiGroupShopping, MVPoiCategoryATM, EPoiGroup::Shopping, EPoiCategory::Unknown},
        {static_cast<MVPoiGroup>(20), MVPoiCategoryATM, static_cast<EPoiGroup>(-1), EPoiCategory::Unknown},
        {MVPoiGroupUnknown, static_cast<MVPoiCategory>(181), EPoiGroup::Unknown, static_cast<EPoiCategory>(-1)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.category);
        MVPlaceRequest* const request = [[[MVPlaceRequest alloc] initWithLocation:Casino()
                                                                     searchRadius:800
                                                                poiCategoryfilter:c.category] autorelease];
        [request setGroupFilter:c.group];
        const std::shared_ptr<const PlaceRequest> sdk = [request sdkRequest];
        EXPECT_EQ(sdk->groupFilter, c.sdkGroup);
        EXPECT_EQ(sdk->categoryFilter, c.sdkCategory);
    }

    MVPlaceRequest* const grouped = [[[MVPlaceRequest alloc] initWithLocation:nil
                                                                 searchRadius:5
                                                               poiGroupfilter:MVPoiGroupUnknown] autorelease];
    EXPECT_EQ([grouped categoryFilter], MVPoiCategoryUnknown);
    EXPECT_TRUE([grouped enableThirdPartySource]);
    [grouped setPreferredLanguage:nil];
    [grouped setMaxResultsCount:NSUIntegerMax];
    const std::shared_ptr<const PlaceRequest> sdk = [grouped sdkRequest];
    EXPECT_EQ(sdk->coordinates, Morva::Position::GeoCoordinates());
    EXPECT_EQ(sdk->preferredLanguage, "");
    EXPECT_EQ(sdk->radius, 5u);
    EXPECT_EQ(sdk->maxResultsCount, UINT32_MAX);
    EXPECT_TRUE(sdk->enableThirdPartySource);
    const std::string description = MorvaTest::Text([grouped debugDescription]);
    EXPECT_NE(description.find("Radius: 005\nCategoryFilter: MVPoiCategoryUnknown\nGroupFilter: MVPoiGroupUnknown\n"
                               "EnableThirdPartySource: 1\n"),
              std::string::npos)
        << description;
}

TEST_F(MVPlaceRequestTest, PlacesAreWrappedByTheirKindInTheirOrder)
{
    auto station = std::make_shared<PetrolStation>();
    station->name = "Station du Port";
    auto parking = std::make_shared<Parking>();
    parking->name = "Parking du Port";
    auto poi = std::make_shared<Place>();
    poi->name = "Café de Paris";
    NSArray* const places = MorvaObjC::PlacesOfSdk({station, parking, poi});
    ASSERT_EQ([places count], 3u);
    EXPECT_EQ([[places objectAtIndex:0] class], [MVPetrolStation class]);
    EXPECT_EQ([[places objectAtIndex:1] class], [MVParking class]);
    EXPECT_EQ([[places objectAtIndex:2] class], [MVPlace class]);
    EXPECT_EQ(MorvaTest::Text([[places objectAtIndex:2] name]), "Café de Paris");
}

// Before the framework runs there are no shared places, and a search of places nobody starts is answered Error on a
// later turn of the main queue.
TEST_F(MVPlaceRequestTest, WithoutTheFrameworkNothingIsSearched)
{
    EXPECT_EQ([MVPlaces sharedPlaces], nil);
    MVPlaces* const places = [[[MVPlaces alloc] initSingleton] autorelease];
    int answers = 0;
    MVSearchResultState state = MVSearchResultStateSuccess;
    MVTask* const task =
        [places startRequest:[[[MVPlaceRequest alloc] initWithLocation:Casino()
                                                          searchRadius:100
                                                     poiCategoryfilter:MVPoiCategoryMuseum] autorelease]
              withCompletion:[&](NSArray*, MVSearchResultState answered)
              {
                  ++answers;
                  state = answered;
              }];
    EXPECT_NE(task, nil);
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(RunMainQueueUntil([&] { return answers > 0; }));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(state, MVSearchResultStateError);
}
}  // namespace
