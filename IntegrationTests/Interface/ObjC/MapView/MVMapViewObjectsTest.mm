// The application's map objects on map views over the engine with Monaco, on the virtual clock: a tap through the
// tap recognizer tells the delegate the very object drawn under it, on the main thread once the engine has answered,
// and never a delegate released first; a changed object stays on the view under its identifier, clusters with it;
// removed objects leave the frame as it was; an object of another view, and one the engine refuses, change nothing
// here; each lookup answers once, none once the map view is gone.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/MapView/MVMapView+Camera.h"
#import "ObjC/MapView/MVMapView+Gestures.h"
#import "ObjC/MapView/MVMapView+MapObjects.h"
#import "ObjC/MapView/MVMapView+ObjectsAtPoint.h"
#import "ObjC/MapView/Objects/MVMapCircle.h"
#import "ObjC/MapView/Objects/MVMapMarker.h"
#import "ObjC/MapView/Objects/MVMapMarkersCluster.h"
#import "ObjC/MapView/Objects/MVMapPolyline.h"
#import "ObjC/MapView/Objects/MVMapRoute.h"
#import "ObjC/MapView/Objects/MVMapRouteLabel.h"
#import "ObjC/Private/UIImage+SDK.h"
#import "UIKit/UIPanGestureRecognizer.h"
#import "UIKit/UITapGestureRecognizer.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSValue.h>

#include "Support/Interface/Square.h"
#include "Support/ObjC/ObjCTest.h"
#include "Support/Pictures/PixelMatch.h"

#include <memory>
#include <thread>
#include <vector>

namespace
{
using Morva::Position::GeoCoordinates;

const GeoCoordinates kMonaco{43.7384, 7.4246};
const GeoCoordinates kPin{43.7390, 7.4236};
}  // namespace

namespace
{
// The thread of the test, which runs the main queue.
std::thread::id g_mainThread;
}  // namespace

// Notes what the view tells it and on which thread.
@interface MVMapViewObjectsTestDelegate : NSObject <MVMapViewDelegate>
{
@public
    std::vector<NSArray*> selections;
    bool offMainThread;
}
@end

@implementation MVMapViewObjectsTestDelegate
- (void)dealloc
{
    for (NSArray* objects : selections)
        [objects release];
    [super dealloc];
}
- (void)mapView:(MVMapView*)mapView didSelectObjects:(NSArray*)objects
{
    (void)mapView;
    offMainThread = offMainThread || std::this_thread::get_id() != g_mainThread;
    selections.push_back([objects retain]);
}
@end

// Of a class the view does not handle.
@interface MVMapViewObjectsTestMarker : MVMapMarker
@end
@implementation MVMapViewObjectsTestMarker
@end

namespace
{
// A square of one opaque colour.
UIImage* Square(int side, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return [UIImage imageWithSdkImage:InterfaceTest::Square(side, {red, green, blue, 255})];
}

MVGeoCoordinate* Coordinate(const GeoCoordinates& at)
{
    return [[[MVGeoCoordinate alloc] initWithSdkCoordinate:at] autorelease];
}

MVMapMarker* Pin(const GeoCoordinates& at = kPin, std::uint8_t red = 255)
{
    return [[[MVMapMarker alloc] initWithCoordinate:Coordinate(at) image:Square(16, red, 0, 255)] autorelease];
}

class MVMapViewObjectsTest : public InterfaceTest::MVMapViewFixture
{
protected:
    void SetUp() override
    {
        MVMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        g_mainThread = std::this_thread::get_id();
        m_view = MonacoView();
        m_delegate = [MVMapViewObjectsTestDelegate new];
        [m_view setDelegate:m_delegate];
        Advance(std::chrono::milliseconds(600));
    }
    void TearDown() override
    {
        [m_delegate release];
        MVMapViewFixture::TearDown();
    }

    MVMapView* MonacoView()
    {
        return MakeView([[MVMapView alloc] initWithFrame:kFrame
                                               geoCenter:Coordinate(kMonaco)
                                                rotation:0
                                                    zoom:16
                                                    tilt:0]);
    }

    CGPoint Where(MVMapView* view, const GeoCoordinates& at) const
    {
        return [[[view screenPointsFromGeoCoordinates:[NSArray arrayWithObject:Coordinate(at)]] objectAtIndex:0]
            CGPointValue];
    }

    template <class Recognizer> static Recognizer* Find(MVMapView* view, NSUInteger minimumTouches = 1)
    {
        NSArray* const recognizers = [view gestureRecognizers];
        for (NSUInteger i = 0; i < [recognizers count]; ++i)
        {
            id const recognizer = [recognizers objectAtIndex:i];
            if ([recognizer isMemberOfClass:[Recognizer class]] &&
                (![recognizer isKindOfClass:[UIPanGestureRecognizer class]] ||
                 [recognizer minimumNumberOfTouches] == minimumTouches))
                return recognizer;
        }
        return nil;
    }

    // A tap as the system recognizes one: the pan has failed, then the tap ends.
    static void Tap(MVMapView* view, CGPoint at)
    {
        UIPanGestureRecognizer* const pan = Find<UIPanGestureRecognizer>(view);
        UITapGestureRecognizer* const tap = Find<UITapGestureRecognizer>(view);
        ASSERT_NE(nil, pan);
        ASSERT_NE(nil, tap);
        [pan setState:UIGestureRecognizerStateFailed];
        [tap setTouchLocations:&at count:1];
        [tap setState:UIGestureRecognizerStateEnded];
        [tap setState:UIGestureRecognizerStatePossible];
        [pan setState:UIGestureRecognizerStatePossible];
    }

    // What the delegate is told of a tap at the point.
    NSArray* Tapped(CGPoint at)
    {
        const std::size_t before = m_delegate->selections.size();
        Tap(m_view, at);
        EXPECT_EQ(before, m_delegate->selections.size()) << "told before the engine answered";
        EXPECT_TRUE(RunMainQueueUntil([&] { return m_delegate->selections.size() > before; }));
        return m_delegate->selections.size() > before ? m_delegate->selections.back() : nil;
    }

    static NSUInteger Count(NSArray* objects, id object)
    {
        NSUInteger count = 0;
        for (NSUInteger i = 0; i < [objects count]; ++i)
            count += [objects objectAtIndex:i] == object;
        return count;
    }

    MVMapView* m_view = nil;
    MVMapViewObjectsTestDelegate* m_delegate = nil;
};

// The very marker added, then the plain position of the map under the tap; on the main thread, once the engine has
// answered.
TEST_F(MVMapViewObjectsTest, ATapTellsTheDelegateTheVeryObjectUnderIt)
{
    MVMapMarker* const pin = Pin();
    ASSERT_EQ(MVMapObjectResultSuccess, [m_view addMapObject:pin]);
    EXPECT_NE(0, [pin sdkMapObject]->identifier);
    Advance(std::chrono::milliseconds(400));
    NSArray* objects = Tapped(Where(m_view, kPin));
    ASSERT_GE([objects count], 2U);
    EXPECT_EQ(pin, [objects objectAtIndex:0]);
    MVViewObject* const point = [objects lastObject];
    EXPECT_EQ(MVViewObjectTypeScreen, [point baseType]);
    EXPECT_NEAR(kPin.latitude, [[point coordinate] latitude], 2e-4);
    EXPECT_FALSE(m_delegate->offMainThread);

    // Elsewhere: the map only.
    objects = Tapped(CGPointMake(20, 220));
    EXPECT_EQ(0U, Count(objects, pin));
}

// A delegate released before the answer is not called, nor one released before the tap asked anything.
TEST_F(MVMapViewObjectsTest, ADelegateReleasedFirstIsNeverCalled)
{
    ASSERT_EQ(MVMapObjectResultSuccess, [m_view addMapObject:Pin()]);
    Advance(std::chrono::milliseconds(400));
    Tap(m_view, Where(m_view, kPin));
    [m_view setDelegate:nil];
    [m_delegate release];
    m_delegate = nil;
    // The answer comes and finds no delegate; a released one would crash here under the sanitizers.
    Advance(std::chrono::milliseconds(200));
    MVMapViewObjectsTestDelegate* const gone = [MVMapViewObjectsTestDelegate new];
    [m_view setDelegate:gone];
    [gone release];
    Tap(m_view, Where(m_view, kPin));
    Advance(std::chrono::milliseconds(200));
    EXPECT_EQ(nil, [m_view delegate]);
}

// A change of an object on the view is sent there in place: it keeps its identifier and place in the list, is
// found again, and the cluster that holds it still does.
TEST_F(MVMapViewObjectsTest, AChangedObjectStaysOnTheViewUnderItsIdentifier)
{
    MVMapMarker* const pin = Pin();
    MVMapCircle* const circle = [[[MVMapCircle alloc] initWithGeoCenter:Coordinate(kMonaco) radius:40] autorelease];
    NSArray* const both = [NSArray arrayWithObjects:pin, circle, nil];
    ASSERT_EQ(MVMapObjectResultSuccess, [m_view addMapObjects:both]);
    const std::int32_t identifier = [pin sdkMapObject]->identifier;
    MVMapMarkersCluster* const cluster = [[[MVMapMarkersCluster alloc] init] autorelease];
    EXPECT_TRUE([cluster addMapMarker:pin]);
    EXPECT_FALSE([cluster addMapMarker:pin]);
    EXPECT_TRUE([m_view addMapMarkersCluster:cluster]);
    EXPECT_EQ(m_view, [cluster mapView]);

    [pin setZIndex:4];
    [pin setImage:Square(20, 0, 200, 0)];
    [cluster setPriority:0.5];
    EXPECT_EQ(identifier, [pin sdkMapObject]->identifier);
    EXPECT_EQ(pin, [[m_view allMapObjects] objectAtIndex:0]);
    EXPECT_EQ(std::vector<std::int32_t>{identifier}, [cluster sdkCluster]->markerIdentifiers);
    EXPECT_EQ(1U, [[m_view mapMarkersClusters] count]);
    Advance(std::chrono::milliseconds(400));
    EXPECT_EQ(1U, Count(Tapped(Where(m_view, kPin)), pin));

    EXPECT_TRUE([m_view removeMapMarkersCluster:cluster]);
    EXPECT_EQ(nil, [cluster mapView]);
    EXPECT_EQ(0U, [[m_view mapMarkersClusters] count]);
    EXPECT_FALSE([m_view removeMapMarkersCluster:cluster]);
}

// Objects shown and removed again leave the frame the bare map gave; while shown they are drawn.
TEST_F(MVMapViewObjectsTest, RemovedObjectsLeaveNoGhost)
{
    Advance(std::chrono::milliseconds(600));
    const MorvaTest::CPicture bare = PresentedFrame(m_view);
    ASSERT_EQ(320, bare.m_nWidth);
    MVMapPolyline* const line = [[[MVMapPolyline alloc]
        initWithCoordinates:[NSArray arrayWithObjects:Coordinate({43.7370, 7.4220}), Coordinate({43.7400, 7.4270}),
                                                      nil]] autorelease];
    [line setLineWidth:6];
    NSArray* const objects = [NSArray
        arrayWithObjects:Pin(), [[[MVMapCircle alloc] initWithGeoCenter:Coordinate(kMonaco) radius:60] autorelease],
                         line, nil];
    ASSERT_EQ(MVMapObjectResultSuccess, [m_view addMapObjects:objects]);
    Advance(std::chrono::milliseconds(600));
    const MorvaTest::CPicture shown = PresentedFrame(m_view);
    EXPECT_GT(MorvaTest::PixelMatch(shown, bare, MorvaTest::kRenderThreshold, nullptr).nDiffering, 200);

    ASSERT_EQ(MVMapObjectResultSuccess, [m_view removeMapObjects:objects]);
    EXPECT_EQ(0U, [[m_view allMapObjects] count]);
    for (NSUInteger i = 0; i < [objects count]; ++i)
        EXPECT_EQ(0, [[objects objectAtIndex:i] sdkMapObject]->identifier);
    Advance(std::chrono::milliseconds(600));
    MorvaTest::CPicture diff;
    EXPECT_LE(MorvaTest::PixelMatch(PresentedFrame(m_view), bare, MorvaTest::kRenderThreshold, &diff).nDiffering,
              static_cast<int>(320 * 240 * MorvaTest::kRenderAllowedShare));
    EXPECT_EQ(MVMapObjectResultNotFound, [m_view removeMapObject:[objects objectAtIndex:0]]);
}

// An object on one view is refused on another, which keeps its own objects as they were; an object the
// engine refuses, and one of a class the view does not handle, are not listed; a list stops at its first failure.
TEST_F(MVMapViewObjectsTest, ObjectsOfAnotherViewOrRefusedChangeNothingHere)
{
    MVMapView* const other = MonacoView();
    Advance(std::chrono::milliseconds(200));
    MVMapMarker* const mine = Pin();
    MVMapMarker* const theirs = Pin({43.7375, 7.4256}, 10);
    ASSERT_EQ(MVMapObjectResultSuccess, [m_view addMapObject:mine]);
    ASSERT_EQ(MVMapObjectResultSuccess, [other addMapObject:theirs]);
    EXPECT_EQ(MVMapObjectResultNotFound, [other addMapObject:mine]);
    EXPECT_EQ(MVMapObjectResultNotFound, [other removeMapObject:mine]);
    EXPECT_EQ(1U, [[other allMapObjects] count]);
    EXPECT_NEAR(43.7375, [theirs ptrMapMarker]->coordinates.latitude, 1e-9);
    Advance(std::chrono::milliseconds(400));
    bool answered = false;
    [other objectsAtPoint:Where(other, {43.7375, 7.4256})
           withCompletion:[&](NSArray* objects)
           {
               answered = true;
               EXPECT_EQ(1U, Count(objects, theirs));
               EXPECT_EQ(0U, Count(objects, mine));
           }];
    ASSERT_TRUE(RunMainQueueUntil([&] { return answered; }));

    MVMapRoute* const noRoute = [[[MVMapRoute alloc] initWithRoute:nil type:MVMapRouteTypePrimary] autorelease];
    MVMapMarker* const after = Pin({43.7380, 7.4250});
    NSArray* const three = [NSArray arrayWithObjects:Pin({43.7385, 7.4240}), noRoute, after, nil];
    EXPECT_EQ(MVMapObjectResultRefused, [m_view addMapObjects:three]);
    EXPECT_EQ(2U, [[m_view allMapObjects] count]);
    EXPECT_EQ(0U, Count([m_view allMapObjects], noRoute));
    EXPECT_EQ(0, [after sdkMapObject]->identifier);
    // Without a coordinate a marker or a circle has no place on the map, not latitude and longitude 0.
    for (MVMapObject* const nowhere :
         {static_cast<MVMapObject*>([[[MVMapMarker alloc] initWithCoordinate:nil image:nil] autorelease]),
          static_cast<MVMapObject*>([[[MVMapCircle alloc] initWithGeoCenter:nil radius:50] autorelease])})
    {
        EXPECT_EQ(MVMapObjectResultRefused, [m_view addMapObject:nowhere]) << [[nowhere description] UTF8String];
        EXPECT_EQ(0U, Count([m_view allMapObjects], nowhere));
    }
    EXPECT_EQ(2U, [[m_view allMapObjects] count]);
    MVMapObject* const bare = [[[MVMapObject alloc] initWithCoordinate:nil type:MVMapObjectTypeMarker] autorelease];
    EXPECT_EQ(MVMapObjectResultNoMapView, [m_view addMapObject:bare]);

    MVMapViewObjectsTestMarker* const odd = [[[MVMapViewObjectsTestMarker alloc] initWithCoordinate:Coordinate(kPin)
                                                                                              image:nil] autorelease];
    const MorvaTest::Raised raised = MorvaTest::CatchRaised([&] { [m_view addMapObject:odd]; });
    EXPECT_EQ("AddMapObject - unhandled MVMapObject", raised.name);
    EXPECT_EQ("class - MVMapViewObjectsTestMarker", raised.reason);
    EXPECT_EQ(0U, Count([m_view allMapObjects], odd));

    // Released, the view takes its objects off: they may go on another view.
    ReleaseView(other);
    [m_view releaseSdkView];
    EXPECT_EQ(0U, [[m_view allMapObjects] count]);
    EXPECT_EQ(0, [mine sdkMapObject]->identifier);
}

// Two lookups under way at once each answer their own completion once.
TEST_F(MVMapViewObjectsTest, EachLookupAnswersOnce)
{
    MVMapMarker* const pin = Pin();
    ASSERT_EQ(MVMapObjectResultSuccess, [m_view addMapObject:pin]);
    Advance(std::chrono::milliseconds(400));
    std::vector<NSUInteger> onPin;
    std::vector<NSUInteger> offPin;
    MVAsyncTask* const first = [m_view objectsAtPoint:Where(m_view, kPin)
                                       withCompletion:[&](NSArray* objects) { onPin.push_back(Count(objects, pin)); }];
    MVAsyncTask* const second =
        [m_view objectsAtPoint:CGPointMake(20, 220)
                withCompletion:[&](NSArray* objects) { offPin.push_back(Count(objects, pin)); }];
    EXPECT_EQ([first operationId] + 1, [second operationId]);
    ASSERT_TRUE(RunMainQueueUntil([&] { return !onPin.empty() && !offPin.empty(); }));
    Advance(std::chrono::milliseconds(200));
    EXPECT_EQ(std::vector<NSUInteger>{1}, onPin);
    EXPECT_EQ(std::vector<NSUInteger>{0}, offPin);
}

// A lookup under way when the view's map view is released is not answered, and keeps nothing of the view.
TEST_F(MVMapViewObjectsTest, ALookupUnderWayGoesWithTheMapView)
{
    int answers = 0;
    [m_view objectsAtPoint:CGPointMake(160, 120) withCompletion:[&](NSArray*) { ++answers; }];
    [m_view releaseSdkView];
    Advance(std::chrono::milliseconds(200));
    EXPECT_EQ(0, answers);
    EXPECT_EQ(nullptr, [m_view mapView]);
}
}  // namespace
