// What a map view makes of the engine's report of the objects under a point, on a view made while the framework
// does not run (so it has no map view): plain positions with or without their coordinate, the map's POIs, cities and
// speed cameras as their places classes, an item of no known kind refused, map objects the view does not hold left
// out; and what such a view answers a lookup and an object to add.
#import "ObjC/MapView/MVMapView+MapObjects.h"
#import "ObjC/MapView/MVMapView+ObjectsAtPoint.h"
#import "ObjC/MapView/Objects/MVMapMarker.h"
#import "ObjC/Places/Values/MVCityObject.h"
#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Places/Values/MVRadarObject.h"
#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSArray.h>

#include "Core/Map/Objects/MapMarker.h"
#include "Core/Places/PickedObjects/ProxyObjects.h"

#include "Support/ObjC/ObjCTest.h"

#include <memory>
#include <vector>

namespace
{
using Morva::Map::ViewObject;
using Morva::Position::GeoCoordinates;

class MVMapViewReportsTest : public MorvaTest::ObjCTest
{
protected:
    void SetUp() override { m_view = [[MVMapView alloc] initWithFrame:CGRectMake(0, 0, 320, 240)]; }
    void TearDown() override
    {
        [m_view release];
        ObjCTest::TearDown();
    }

    MVMapView* m_view = nil;
};

TEST_F(MVMapViewReportsTest, TheReportBecomesThePublicClassesInItsOrder)
{
    const GeoCoordinates casino{43.73945, 7.42783};
    const Morva::ObjectId id({1, 2, 3});
    std::vector<std::shared_ptr<ViewObject>> report{
        std::make_shared<Morva::Places::PoiObject>(casino, id),
        std::make_shared<Morva::Map::MapMarker>(casino),
        std::make_shared<Morva::Places::CityObject>(casino, id),
        std::make_shared<Morva::Places::SpeedCamObject>(GeoCoordinates{}, 9, Morva::Navigation::ERadarType::Police),
        std::make_shared<ViewObject>(ViewObject::kScreenPoint, casino),
        std::make_shared<ViewObject>(ViewObject::kScreenPoint),
        std::make_shared<ViewObject>(7, casino),
    };
    NSArray* const objects = [m_view convertSdkObjects:report];
    ASSERT_EQ(5U, [objects count]);
    MVPoiObject* const poi = [MVPoiObject cast:[objects objectAtIndex:0]];
    ASSERT_NE(nil, poi);
    EXPECT_EQ(id, [poi poiId]);
    EXPECT_NEAR(casino.latitude, [[poi coordinate] latitude], 1e-9);
    MVCityObject* const city = [MVCityObject cast:[objects objectAtIndex:1]];
    ASSERT_NE(nil, city);
    EXPECT_EQ(id, [city cityId]);
    MVRadarObject* const camera = [MVRadarObject cast:[objects objectAtIndex:2]];
    ASSERT_NE(nil, camera);
    EXPECT_EQ(MVRadarTypePolice, [camera radarType]);
    EXPECT_EQ(nil, [camera coordinate]);
    MVViewObject* const point = [objects objectAtIndex:3];
    EXPECT_EQ([MVViewObject class], [point class]);
    EXPECT_EQ(MVViewObjectTypeScreen, [point baseType]);
    EXPECT_NEAR(casino.longitude, [[point coordinate] longitude], 1e-9);
    EXPECT_EQ(nil, [[objects objectAtIndex:4] coordinate]);

    const std::vector<std::shared_ptr<ViewObject>> unknown{
        std::make_shared<Morva::Places::ProxyObject>(static_cast<Morva::Places::EProxyObjectType>(3), casino)};
    const MorvaTest::Raised raised = MorvaTest::CatchRaised([&] { [m_view convertSdkObjects:unknown]; });
    EXPECT_EQ("NSInvalidArgumentException", raised.name);
    EXPECT_EQ("Unknown EProxyObjectType!", raised.reason);
}

// Without a map view: an empty answer on a later turn of the main queue, and nothing to add to.
TEST_F(MVMapViewReportsTest, AViewWithoutAMapViewAnswersEmptyAndTakesNoObject)
{
    ASSERT_EQ(nullptr, [m_view mapView]);
    NSArray* answered = nil;
    MVAsyncTask* const task = [m_view objectsAtPoint:CGPointMake(10, 10)
                                      withCompletion:[&](NSArray* objects) { answered = [objects retain]; }];
    EXPECT_EQ(0U, [task operationId]);
    EXPECT_EQ(nil, answered);
    ASSERT_TRUE(RunMainQueueUntil([&] { return answered != nil; }));
    EXPECT_EQ(0U, [answered count]);
    [answered release];

    MVMapMarker* const marker = [[[MVMapMarker alloc] initWithCoordinate:nil image:nil] autorelease];
    EXPECT_EQ(MVMapObjectResultNoMapView, [m_view addMapObject:marker]);
    EXPECT_EQ(0U, [[m_view allMapObjects] count]);
    EXPECT_EQ(MVMapObjectResultNoMapView, [m_view removeMapObject:marker]);
    EXPECT_FALSE([m_view addMapMarkersCluster:[[[MVMapMarkersCluster alloc] init] autorelease]]);
}
}  // namespace
