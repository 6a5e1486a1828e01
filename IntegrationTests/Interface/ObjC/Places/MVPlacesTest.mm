// The Objective-C places over the engine with Monaco: a picked or reported POI's place and a picked city's name, each
// answered to the requests of its own id; the places of a category, each search answered once with its own places;
// what is refused, answered on a later turn of the main queue.
#import "ObjC/Places/MVPlaces.h"
#import "Interface/ObjC/Search/MonacoSearchEngine.h"

#import <Foundation/NSString.h>

#include "Support/ObjC/ObjCTest.h"

#include <string>
#include <vector>

namespace
{
using Morva::Places::CityObject;
using Morva::Places::PoiObject;

class MVPlacesTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override
    {
        m_engine.Start();
        m_places = [[MVPlaces alloc] initSingleton];
    }
    void TearDown() override
    {
        [m_places release];
        ObjCTest::TearDown();
        m_engine.Stop();
    }

    static MVPlaceRequest* Around(MVPoiCategory category)
    {
        MVGeoCoordinate* const casino = [[[MVGeoCoordinate alloc] initWithLatitude:43.73945
                                                                         longitude:7.42783] autorelease];
        return [[[MVPlaceRequest alloc] initWithLocation:casino searchRadius:500
                                       poiCategoryfilter:category] autorelease];
    }

    InterfaceTest::MonacoSearchEngine m_engine;
    MVPlaces* m_places = nil;
};

// Each request takes the answer for its own POI: two for one POI both, one for another POI (as navigation reported
// it) its own, each task then a success; a request cancelled before its answer comes is not completed.
TEST_F(MVPlacesTest, APickedPoiIsAnsweredToTheRequestsOfItsId)
{
    const auto named = m_engine.NamedPois();
    ASSERT_GE(named.size(), 2u);
    MVPoiObject* const first =
        [[[MVPoiObject alloc] initWithSdkPoi:PoiObject({43.7394, 7.4278}, named[0].second)] autorelease];
    Morva::Places::PoiQuickInfo reported;
    reported.objectId = named[1].second;
    MVPoiInfo* const second = [[[MVPoiInfo alloc] initWithSdkPoiInfo:reported] autorelease];

    std::vector<std::string> firstAnswers;
    std::vector<std::string> secondAnswers;
    int cancelledAnswers = 0;
    [m_places loadPoiObjectPlace:first
                  withCompletion:[&](MVPlace* place) { firstAnswers.push_back(MorvaTest::Text([place name])); }];
    [m_places loadPoiObjectPlace:first
                  withCompletion:[&](MVPlace* place) { firstAnswers.push_back(MorvaTest::Text([place name])); }];
    MVTask* const cancelled = [m_places loadPoiObjectPlace:first withCompletion:[&](MVPlace*) { ++cancelledAnswers; }];
    EXPECT_EQ([cancelled status], MVTaskStatusNotCompleted);
    [cancelled cancel];
    MVTask* const secondTask =
        [m_places loadPoiInfoPlace:second
                    withCompletion:[&](MVPlace* place) { secondAnswers.push_back(MorvaTest::Text([place name])); }];
    EXPECT_TRUE(firstAnswers.empty());
    ASSERT_TRUE(RunMainQueueUntil([&] { return firstAnswers.size() == 2 && secondAnswers.size() == 1; }));
    m_engine.Settle();
    EXPECT_EQ(firstAnswers, std::vector<std::string>(2, named[0].first));
    EXPECT_EQ(secondAnswers, std::vector<std::string>{named[1].first});
    EXPECT_EQ([secondTask status], MVTaskStatusSuccess);
    EXPECT_EQ(cancelledAnswers, 0);
    EXPECT_EQ([cancelled status], MVTaskStatusCancelled);
}

// A POI or a city whose stored id holds no engine id (damaged, of another version) is refused, one the maps do not hold
// is not found: each answered nil, Error, after the call returned.
TEST_F(MVPlacesTest, AnIdOfNoObjectIsAnsweredNilLater)
{
    const Morva::ObjectId damaged(std::vector<uint8_t>{0xFF, 0x01, 0x02});
    MVPoiObject* const poi = [[[MVPoiObject alloc] initWithSdkPoi:PoiObject({43.7394, 7.4278}, damaged)] autorelease];
    MVCityObject* const city =
        [[[MVCityObject alloc] initWithSdkCityObject:CityObject({43.7384, 7.4246}, damaged)] autorelease];
    // A POI's id as a city's: the maps hold no city of it.
    MVCityObject* const notACity = [[[MVCityObject alloc]
        initWithSdkCityObject:CityObject({43.7384, 7.4246}, m_engine.NamedPois().front().second)] autorelease];
    std::vector<std::string> answers;
    MVTask* const place =
        [m_places loadPoiObjectPlace:poi
                      withCompletion:[&](MVPlace* found) { answers.push_back(found == nil ? "no place" : "a place"); }];
    MVTask* const name =
        [m_places loadCityObjectName:city
                      withCompletion:[&](NSString* found) { answers.push_back(found == nil ? "no name" : "a name"); }];
    MVTask* const missing =
        [m_places loadCityObjectName:notACity
                      withCompletion:[&](NSString* found) { answers.push_back(found == nil ? "no city" : "a city"); }];
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(RunMainQueueUntil([&] { return answers.size() == 3; }));
    m_engine.Settle();
    EXPECT_EQ(answers, (std::vector<std::string>{"no place", "no name", "no city"}));
    EXPECT_EQ([place status], MVTaskStatusError);
    EXPECT_EQ([name status], MVTaskStatusError);
    EXPECT_EQ([missing status], MVTaskStatusError);
}

TEST_F(MVPlacesTest, APickedCityIsNamed)
{
    const auto cities = m_engine.NamedCities();
    ASSERT_FALSE(cities.empty());
    MVCityObject* const city =
        [[[MVCityObject alloc] initWithSdkCityObject:CityObject({43.7384, 7.4246}, cities[0].second)] autorelease];
    EXPECT_EQ(MorvaTest::Text([city name]), "");
    std::string name;
    bool answered = false;
    [m_places loadCityObjectName:city
                  withCompletion:[&](NSString* loaded)
                  {
                      name = MorvaTest::Text(loaded);
                      answered = true;
                  }];
    ASSERT_TRUE(RunMainQueueUntil([&] { return answered; }));
    EXPECT_EQ(name, cities[0].first);
}

// Two searches in a row: the earlier one is answered Cancelled without places, the later one with its places, each
// after the call returned.
TEST_F(MVPlacesTest, EachSearchIsAnsweredOnceWithItsOwnPlaces)
{
    struct Answer
    {
        NSArray* places = nil;
        MVSearchResultState state = MVSearchResultStateError;
        int count = 0;
    };
    Answer pharmacies;
    Answer restaurants;
    [m_places startRequest:Around(MVPoiCategoryPharmacy)
            withCompletion:[&](NSArray* places, MVSearchResultState state) {
                pharmacies = {[places retain], state, pharmacies.count + 1};
            }];
    [m_places startRequest:Around(MVPoiCategoryRestaurant)
            withCompletion:[&](NSArray* places, MVSearchResultState state) {
                restaurants = {[places retain], state, restaurants.count + 1};
            }];
    EXPECT_EQ(pharmacies.count + restaurants.count, 0);
    ASSERT_TRUE(RunMainQueueUntil([&] { return restaurants.count == 1; }));
    m_engine.Settle();

    EXPECT_EQ(pharmacies.count, 1);
    EXPECT_EQ(pharmacies.state, MVSearchResultStateCancelled);
    EXPECT_EQ([pharmacies.places count], 0u);
    EXPECT_EQ(restaurants.count, 1);
    EXPECT_EQ(restaurants.state, MVSearchResultStateSuccess);
    ASSERT_GT([restaurants.places count], 0u);
    for (NSUInteger index = 0; index < [restaurants.places count]; ++index)
    {
        MVPlace* const place = [restaurants.places objectAtIndex:index];
        EXPECT_EQ([place class], [MVPlace class]);
        EXPECT_EQ([place category], MVPoiCategoryRestaurant);
        EXPECT_EQ(MorvaTest::Text([place countryIso]), "mc");
    }
    [pharmacies.places release];
    [restaurants.places release];
}

// A search the places refuse (no request, or one without a location, which is not 0°, 0°) is answered with no
// places and Error on a later turn of the main queue, once; it takes no other search's answer.
TEST_F(MVPlacesTest, ARefusedSearchIsAnsweredErrorLater)
{
    int refusedAnswers = 0;
    MVSearchResultState refusedState = MVSearchResultStateSuccess;
    NSUInteger refusedPlaces = 0;
    const auto refused = [&](NSArray* places, MVSearchResultState state)
    {
        ++refusedAnswers;
        refusedState = state;
        refusedPlaces += [places count];
    };
    [m_places startRequest:nil withCompletion:refused];
    [m_places startRequest:[[[MVPlaceRequest alloc] initWithLocation:nil
                                                        searchRadius:800
                                                   poiCategoryfilter:MVPoiCategoryRestaurant] autorelease]
            withCompletion:refused];
    EXPECT_EQ(refusedAnswers, 0);
    bool later = false;
    [m_places startRequest:Around(MVPoiCategoryRestaurant)
            withCompletion:[&](NSArray*, MVSearchResultState) { later = true; }];
    ASSERT_TRUE(RunMainQueueUntil([&] { return later; }));
    m_engine.Settle();
    EXPECT_EQ(refusedAnswers, 2);
    EXPECT_EQ(refusedState, MVSearchResultStateError);
    EXPECT_EQ(refusedPlaces, 0u);
}
}  // namespace
