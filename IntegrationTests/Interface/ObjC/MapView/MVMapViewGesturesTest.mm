// The fingers on the map view over the engine, scripted through its gesture recognizers as the system would set
// them: the map stays under a dragging finger (its centre moved by the points' metres) and flings only after a quick
// swipe, a pinch zooms about the fingers' centre, a two-finger vertical drag tilts, a small rotation turns nothing, a
// tap asks for the objects under it only of a delegate that hears them, and a touch-down stops the camera.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/MapView/MVMapView+Camera.h"
#import "ObjC/MapView/MVMapView+Gestures.h"
#import "UIKit/UIGeometry.h"
#import "UIKit/UIPanGestureRecognizer.h"
#import "UIKit/UIPinchGestureRecognizer.h"
#import "UIKit/UIRotationGestureRecognizer.h"
#import "UIKit/UITapGestureRecognizer.h"
#import "UIKit/UITouch.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSSet.h>

#include <cmath>
#include <vector>

namespace
{
using Morva::Position::GeoCoordinates;

const GeoCoordinates kMonaco{43.7384, 7.4246};

class MVMapViewGesturesTest : public InterfaceTest::MVMapViewFixture
{
protected:
    void SetUp() override
    {
        MVMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        MVGeoCoordinate* const center = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:kMonaco] autorelease];
        m_view = MakeView([[MVMapView alloc] initWithFrame:kFrame geoCenter:center rotation:0 zoom:16 tilt:0]);
        Advance(kFrameStep);
    }

    template <class Recognizer> Recognizer* Find() const
    {
        NSArray* const recognizers = [m_view gestureRecognizers];
        for (NSUInteger i = 0; i < [recognizers count]; ++i)
            if ([[recognizers objectAtIndex:i] isMemberOfClass:[Recognizer class]])
                return [recognizers objectAtIndex:i];
        return nil;
    }
    // The pan of at most two fingers (the tilt's needs two at least).
    UIPanGestureRecognizer* Pan() const
    {
        NSArray* const recognizers = [m_view gestureRecognizers];
        for (NSUInteger i = 0; i < [recognizers count]; ++i)
        {
            UIPanGestureRecognizer* const pan = [recognizers objectAtIndex:i];
            if ([pan isMemberOfClass:[UIPanGestureRecognizer class]] && [pan minimumNumberOfTouches] < 2)
                return pan;
        }
        return nil;
    }
    UIPanGestureRecognizer* Tilt() const
    {
        NSArray* const recognizers = [m_view gestureRecognizers];
        for (NSUInteger i = 0; i < [recognizers count]; ++i)
        {
            UIPanGestureRecognizer* const pan = [recognizers objectAtIndex:i];
            if ([pan isMemberOfClass:[UIPanGestureRecognizer class]] && [pan minimumNumberOfTouches] == 2)
                return pan;
        }
        return nil;
    }

    static void Touch(UIGestureRecognizer* recognizer, std::vector<CGPoint> points, UIGestureRecognizerState state)
    {
        [recognizer setTouchLocations:points.data() count:points.size()];
        [recognizer setState:state];
    }

    GeoCoordinates Under(CGPoint point) const
    {
        return [[[m_view geoCoordinatesFromScreenPoints:[NSArray arrayWithObject:[NSValue valueWithCGPoint:point]]]
            objectAtIndex:0] sdkCoordinate];
    }
    CGPoint Where(const GeoCoordinates& coordinate) const
    {
        MVGeoCoordinate* const converted = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:coordinate] autorelease];
        return [[[m_view screenPointsFromGeoCoordinates:[NSArray arrayWithObject:converted]] objectAtIndex:0]
            CGPointValue];
    }

    MVMapView* m_view = nil;
};

TEST_F(MVMapViewGesturesTest, AttachesItsRecognizersOnce)
{
    EXPECT_EQ(5U, [[m_view mapGestureRecognizers] count]);
    [m_view setMapInteractionEnabled:YES];
    EXPECT_EQ(5U, [[m_view gestureRecognizers] count]);
    [m_view setMapInteractionEnabled:NO];
    EXPECT_EQ(0U, [[m_view gestureRecognizers] count]);
    EXPECT_FALSE([m_view isMapGestureInProgress]);
    [m_view setMapInteractionEnabled:YES];
    EXPECT_EQ(5U, [[m_view gestureRecognizers] count]);
}

// A pan of 40 points right and 30 down moves the centre by the 50 points' metres, up and to the left.
TEST_F(MVMapViewGesturesTest, APanMovesTheCentreByThePointsMetres)
{
    UIPanGestureRecognizer* const pan = Pan();
    ASSERT_NE(nil, pan);
    const CGPoint centre = Where(kMonaco);
    MVGeoCoordinate* const before = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:Under(centre)] autorelease];
    MVGeoCoordinate* const pointAway =
        [[[MVGeoCoordinate alloc] initWithSdkCoordinate:Under(CGPointMake(centre.x + 100, centre.y))] autorelease];
    const double metresPerPoint = [before distanceToGeoCoordinate:pointAway] / 100.0;
    Touch(pan, {CGPointMake(100, 100)}, UIGestureRecognizerStateBegan);
    Touch(pan, {CGPointMake(140, 130)}, UIGestureRecognizerStateChanged);
    Advance(std::chrono::milliseconds(500));
    Touch(pan, {CGPointMake(140, 130)}, UIGestureRecognizerStateEnded);
    Advance(kFrameStep * 2);
    MVGeoCoordinate* const after = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:Under(centre)] autorelease];
    EXPECT_NEAR(50.0 * metresPerPoint, [before distanceToGeoCoordinate:after], metresPerPoint);
    EXPECT_LT([after longitude], [before longitude]);
    EXPECT_GT([after latitude], [before latitude]);
}

// A tap asks the engine for the objects under it only when the delegate hears them: without, the operation ids of
// two lookups around it follow one another.
TEST_F(MVMapViewGesturesTest, ATapAsksOnlyForADelegateThatHearsTheObjects)
{
    UITapGestureRecognizer* const tap = Find<UITapGestureRecognizer>();
    ASSERT_NE(nil, tap);
    [Pan() setState:UIGestureRecognizerStateFailed];
    const unsigned int before = [m_view mapView]->ObjectsAtPoint(10, 10);
    Touch(tap, {CGPointMake(160, 120)}, UIGestureRecognizerStateEnded);
    EXPECT_EQ(before + 1, [m_view mapView]->ObjectsAtPoint(10, 10));
    Advance(kFrameStep);
}

// The place under the finger stays under it; a swipe held 0.5 s stops there, a quick one flings on by 0.35 × the
// release velocity.
TEST_F(MVMapViewGesturesTest, KeepsTheMapUnderADraggingFingerAndFlingsQuickSwipes)
{
    UIPanGestureRecognizer* const pan = Pan();
    ASSERT_NE(nil, pan);
    const GeoCoordinates grabbed = Under(CGPointMake(160, 120));
    Touch(pan, {CGPointMake(160, 120)}, UIGestureRecognizerStateBegan);
    EXPECT_TRUE([m_view isMapGestureInProgress]);
    Touch(pan, {CGPointMake(110, 150)}, UIGestureRecognizerStateChanged);
    Advance(std::chrono::milliseconds(500));
    [pan setVelocity:CGPointMake(400, 0)];
    Touch(pan, {CGPointMake(110, 150)}, UIGestureRecognizerStateEnded);
    Advance(kFrameStep * 2);
    CGPoint now = Where(grabbed);
    EXPECT_NEAR(110.0, now.x, 1.0);
    EXPECT_NEAR(150.0, now.y, 1.0);

    [pan setState:UIGestureRecognizerStatePossible];
    Touch(pan, {CGPointMake(110, 150)}, UIGestureRecognizerStateBegan);
    Touch(pan, {CGPointMake(100, 150)}, UIGestureRecognizerStateChanged);
    Advance(std::chrono::milliseconds(200));
    [pan setVelocity:CGPointMake(100, -40)];
    Touch(pan, {CGPointMake(100, 150)}, UIGestureRecognizerStateEnded);
    Advance(std::chrono::milliseconds(900));
    now = Where(grabbed);
    EXPECT_NEAR(100.0 + 35.0, now.x, 1.5);
    EXPECT_NEAR(150.0 - 14.0, now.y, 1.5);
}

// Spreading the fingers zooms in about their centre: the place under it stays within a pixel.
TEST_F(MVMapViewGesturesTest, ZoomsAboutTheCentreOfPinchingFingers)
{
    UIPinchGestureRecognizer* const pinch = Find<UIPinchGestureRecognizer>();
    ASSERT_NE(nil, pinch);
    const CGPoint centre = CGPointMake(100, 80);
    const GeoCoordinates underFingers = Under(centre);
    const double zoom = [m_view zoom];
    [pinch setScale:1.0];
    Touch(pinch, {CGPointMake(80, 80), CGPointMake(120, 80)}, UIGestureRecognizerStateBegan);
    [pinch setScale:2.0];
    Touch(pinch, {CGPointMake(60, 80), CGPointMake(140, 80)}, UIGestureRecognizerStateChanged);
    Advance(kFrameStep * 2);
    [pinch setVelocity:0];
    Touch(pinch, {CGPointMake(60, 80), CGPointMake(140, 80)}, UIGestureRecognizerStateEnded);
    Advance(std::chrono::milliseconds(600));
    EXPECT_NEAR(zoom + 1.0, [m_view zoom], 0.05);
    const CGPoint kept = Where(underFingers);
    EXPECT_NEAR(centre.x, kept.x, 1.0);
    EXPECT_NEAR(centre.y, kept.y, 1.0);
}

// Two fingers side by side moved up by 100 points raise the tilt by 30 degrees; one above the other they tilt not.
TEST_F(MVMapViewGesturesTest, TiltsWithTwoFingersSideBySideMovedUp)
{
    UIPanGestureRecognizer* const tilt = Tilt();
    ASSERT_NE(nil, tilt);
    [m_view setTilt:20];
    Touch(tilt, {CGPointMake(100, 200), CGPointMake(200, 200)}, UIGestureRecognizerStateBegan);
    [tilt setTranslation:CGPointMake(0, -100) inView:m_view];
    Touch(tilt, {CGPointMake(100, 100), CGPointMake(200, 100)}, UIGestureRecognizerStateChanged);
    EXPECT_NEAR(50.0, [m_view tilt], 1e-4);
    [tilt setTranslation:CGPointMake(0, 100) inView:m_view];
    Touch(tilt, {CGPointMake(100, 300), CGPointMake(200, 300)}, UIGestureRecognizerStateChanged);
    EXPECT_EQ(0.0, [m_view tilt]);
    Touch(tilt, {CGPointMake(100, 300), CGPointMake(200, 300)}, UIGestureRecognizerStateCancelled);

    [m_view setTilt:20];
    [tilt setState:UIGestureRecognizerStatePossible];
    Touch(tilt, {CGPointMake(150, 100), CGPointMake(150, 200)}, UIGestureRecognizerStateBegan);
    EXPECT_EQ(UIGestureRecognizerStateFailed, [tilt state]);
    EXPECT_EQ(20.0, [m_view tilt]);
}

// Within its 2 degree dead zone a rotation turns nothing, nor does its release; past it the map turns by the whole
// angle since the gesture began.
TEST_F(MVMapViewGesturesTest, TurnsOnlyPastTheRotationsDeadZone)
{
    UIRotationGestureRecognizer* const rotation = Find<UIRotationGestureRecognizer>();
    ASSERT_NE(nil, rotation);
    const std::vector<CGPoint> fingers{CGPointMake(100, 100), CGPointMake(200, 140)};
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    [rotation setRotation:0];
    Touch(rotation, fingers, UIGestureRecognizerStateBegan);
    [rotation setRotation:1.5 * kDegree];
    Touch(rotation, fingers, UIGestureRecognizerStateChanged);
    Touch(rotation, fingers, UIGestureRecognizerStateEnded);
    Advance(std::chrono::milliseconds(400));
    EXPECT_NEAR(0.0, std::remainder([m_view rotation], 360.0), 1e-3);

    [rotation setRotation:0];
    Touch(rotation, fingers, UIGestureRecognizerStateBegan);
    [rotation setRotation:30 * kDegree];
    Touch(rotation, fingers, UIGestureRecognizerStateChanged);
    Advance(kFrameStep * 2);
    EXPECT_NEAR(30.0, std::fabs(std::remainder([m_view rotation], 360.0)), 0.1);
}

// A finger put down stops the camera's animation: it ends unfinished.
TEST_F(MVMapViewGesturesTest, StopsTheCameraWhenAFingerComesDown)
{
    std::vector<bool> finished;
    [m_view rotateView:90 withDuration:3 curve:MVMapAnimationCurveLinear
            completion:[&](std::uint64_t, BOOL done) { finished.push_back(done); }];
    Advance(kFrameStep * 2);
    UITouch* const touch = [[[UITouch alloc] initWithLocation:CGPointMake(10, 10) inView:m_view] autorelease];
    [m_view touchesBegan:[NSSet setWithObject:touch] withEvent:nil];
    Advance(kFrameStep * 2);
    EXPECT_EQ(std::vector<bool>{false}, finished);
}
}  // namespace
