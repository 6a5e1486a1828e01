// The map view's camera over the engine: conversions between points and coordinates, the values set at once and in
// a batch, the single animations with their completions, a box within insets, and the transform centre.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/MapView/MVMapView+Camera.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSNull.h>
#import <Foundation/NSValue.h>

#include <cmath>
#include <map>
#include <vector>

namespace
{
using Morva::Position::GeoCoordinates;

const GeoCoordinates kMonaco{43.7384, 7.4246};

NSValue* Point(double x, double y)
{
    return [NSValue valueWithCGPoint:CGPointMake(x, y)];
}

CGPoint PointOf(NSValue* value)
{
    return [value CGPointValue];
}

MVGeoCoordinate* Coordinate(const GeoCoordinates& coordinate)
{
    return [[[MVGeoCoordinate alloc] initWithSdkCoordinate:coordinate] autorelease];
}

class MVMapViewCameraTest : public InterfaceTest::MVMapViewFixture
{
protected:
    void SetUp() override
    {
        MVMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_view = MakeView([[MVMapView alloc] initWithFrame:kFrame
                                                 geoCenter:Coordinate(kMonaco)
                                                  rotation:0
                                                      zoom:16
                                                      tilt:0]);
        Advance(kFrameStep);
    }

    // Where the coordinate lies on the view, in points.
    CGPoint ScreenPoint(const GeoCoordinates& coordinate) const
    {
        return PointOf([[m_view screenPointsFromGeoCoordinates:[NSArray arrayWithObject:Coordinate(coordinate)]]
            objectAtIndex:0]);
    }

    // What each completion said, by id.
    MVMapAnimationCompletion Noting()
    {
        return [this](std::uint64_t animationId, BOOL finished) { m_completed[animationId].push_back(finished); };
    }

    MVMapView* m_view = nil;
    std::map<std::uint64_t, std::vector<bool>> m_completed;
};

// Made with a nil centre, a view starts where the engine keeps the camera, as a view made without one does, not at
// latitude and longitude 0.
TEST_F(MVMapViewCameraTest, ANilCentreLeavesTheCameraWhereTheEngineKeepsIt)
{
    MVMapView* const plain = MakeView([[MVMapView alloc] initWithFrame:kFrame]);
    MVMapView* const nowhere = MakeView([[MVMapView alloc] initWithFrame:kFrame
                                                               geoCenter:nil
                                                                rotation:0
                                                                    zoom:15
                                                                    tilt:0]);
    Advance(kFrameStep);
    const auto centreOf = [](MVMapView* view)
    {
        const CGPoint centre = [view transformCenter];
        NSArray* const points = [NSArray arrayWithObject:Point(centre.x * 320, centre.y * 240)];
        return [[[view geoCoordinatesFromScreenPoints:points] objectAtIndex:0] sdkCoordinate];
    };
    const GeoCoordinates kept = centreOf(plain);
    ASSERT_TRUE(kept.IsValidGeo());
    const GeoCoordinates started = centreOf(nowhere);
    EXPECT_NEAR(kept.latitude, started.latitude, 1e-6);
    EXPECT_NEAR(kept.longitude, started.longitude, 1e-6);
    EXPECT_GT(std::abs(started.latitude) + std::abs(started.longitude), 1.0) << "not latitude and longitude 0";
}

// The camera's centre lies at its transform centre; points go to coordinates and back within a pixel.
TEST_F(MVMapViewCameraTest, ConvertsPointsAndCoordinatesBothWays)
{
    const CGPoint centre = [m_view transformCenter];
    const CGPoint atCentre = ScreenPoint(kMonaco);
    EXPECT_NEAR(centre.x * 320, atCentre.x, 1.0);
    EXPECT_NEAR(centre.y * 240, atCentre.y, 1.0);

    NSArray* const points = [NSArray arrayWithObjects:Point(160, 120), Point(10, 200), Point(319, 1), nil];
    NSArray* const coordinates = [m_view geoCoordinatesFromScreenPoints:points];
    ASSERT_EQ(3U, [coordinates count]);
    NSArray* const back = [m_view screenPointsFromGeoCoordinates:coordinates];
    ASSERT_EQ(3U, [back count]);
    for (NSUInteger i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(PointOf([points objectAtIndex:i]).x, PointOf([back objectAtIndex:i]).x, 1.0) << i;
        EXPECT_NEAR(PointOf([points objectAtIndex:i]).y, PointOf([back objectAtIndex:i]).y, 1.0) << i;
    }
    EXPECT_EQ(0U, [[m_view geoCoordinatesFromScreenPoints:[NSArray array]] count]);
}

// A point where no map lies (the sky above a tilted map) and an element that is no point give the unset coordinate,
// not latitude and longitude 0; it, a coordinate that is no valid one and an element that is no coordinate have no
// point on the view. An NSNumber is an NSValue too, but of no point: not the view's corner.
TEST_F(MVMapViewCameraTest, WhatHasNoPlaceConvertsToNone)
{
    NSArray* const number = [NSArray arrayWithObject:[NSNumber numberWithInt:0]];
    EXPECT_FALSE([[[m_view geoCoordinatesFromScreenPoints:number] objectAtIndex:0] sdkCoordinate].IsValidGeo());

    [m_view setTilt:100];
    Advance(kFrameStep);
    NSArray* const points = [NSArray arrayWithObjects:Point(160, -100000), [NSNull null], Point(160, 230), nil];
    NSArray* const coordinates = [m_view geoCoordinatesFromScreenPoints:points];
    ASSERT_EQ(3U, [coordinates count]);
    for (NSUInteger i = 0; i < 2; ++i)
    {
        EXPECT_FALSE([[coordinates objectAtIndex:i] sdkCoordinate].IsValidGeo()) << i;
        EXPECT_NE(0.0, [[coordinates objectAtIndex:i] latitude]) << i;
    }
    ASSERT_TRUE([[coordinates objectAtIndex:2] sdkCoordinate].IsValidGeo());

    NSArray* const asked =
        [NSArray arrayWithObjects:[coordinates objectAtIndex:0], Coordinate({91.0, 7.0}), [NSNull null],
                                  [coordinates objectAtIndex:2], nil];
    NSArray* const back = [m_view screenPointsFromGeoCoordinates:asked];
    ASSERT_EQ(4U, [back count]);
    for (NSUInteger i = 0; i < 3; ++i)
    {
        EXPECT_EQ(INFINITY, PointOf([back objectAtIndex:i]).x) << i;
        EXPECT_EQ(INFINITY, PointOf([back objectAtIndex:i]).y) << i;
    }
    EXPECT_NEAR(230.0, PointOf([back objectAtIndex:3]).y, 1.0);
}

// A drag by N points moves the map under it by N points; a zoom about a point keeps that point's place.
TEST_F(MVMapViewCameraTest, DragsAndZoomsTheMapUnderThePoints)
{
    const GeoCoordinates underCentre = [[[m_view geoCoordinatesFromScreenPoints:[NSArray
        arrayWithObject:Point(160, 120)]] objectAtIndex:0] sdkCoordinate];
    const std::uint64_t drag = [m_view dragView:CGPointMake(-50, 30) withDuration:0
                                          curve:MVMapAnimationCurveLinear completion:Noting()];
    Advance(kFrameStep * 2);
    const CGPoint moved = ScreenPoint(underCentre);
    EXPECT_NEAR(110.0, moved.x, 1.0);
    EXPECT_NEAR(150.0, moved.y, 1.0);
    EXPECT_EQ(std::vector<bool>{true}, m_completed[drag]);

    const GeoCoordinates anchor = [[[m_view geoCoordinatesFromScreenPoints:[NSArray
        arrayWithObject:Point(80, 60)]] objectAtIndex:0] sdkCoordinate];
    const double zoomBefore = [m_view zoom];
    const std::uint64_t zoom = [m_view zoomView:2 atPoint:CGPointMake(80, 60) withDuration:0.2
                                          curve:MVMapAnimationCurveDecelerate completion:Noting()];
    EXPECT_NE(0U, zoom);
    Advance(std::chrono::milliseconds(600));
    EXPECT_NEAR(zoomBefore + 1.0, [m_view zoom], 0.05);
    const CGPoint kept = ScreenPoint(anchor);
    EXPECT_NEAR(80.0, kept.x, 1.0);
    EXPECT_NEAR(60.0, kept.y, 1.0);
    EXPECT_EQ(std::vector<bool>{true}, m_completed[zoom]);
}

// The batch reaches the camera as one animation; the values read the old ones until the camera reports.
TEST_F(MVMapViewCameraTest, AnimatesTheValuesABatchSetsTogether)
{
    const std::uint64_t batch = [m_view animate:[this] {
        [m_view setZoom:17];
        [m_view setTilt:100];
    }
                                   withDuration:0.4
                                          curve:MVMapAnimationCurveLinear
                                     completion:Noting()];
    EXPECT_NE(0U, batch);
    EXPECT_EQ(16.0, [m_view zoom]);
    EXPECT_EQ(0.0, [m_view tilt]);
    Advance(std::chrono::milliseconds(800));
    EXPECT_NEAR(17.0, [m_view zoom], 1e-3);
    EXPECT_GT([m_view tilt], 0.0);
    EXPECT_EQ(std::vector<bool>{true}, m_completed[batch]);

    // Nothing changed: an empty batch all the same, which ends at once.
    const std::uint64_t empty = [m_view animate:[] {} withDuration:1 curve:MVMapAnimationCurveLinear
                                     completion:Noting()];
    EXPECT_GT(empty, batch);
    Advance(kFrameStep * 2);
    EXPECT_EQ(1U, m_completed[empty].size());
}

// A cancelled animation ends unfinished, its completion once; another stored under its own id ends as it runs.
TEST_F(MVMapViewCameraTest, CallsEachCompletionOnceWithItsId)
{
    const std::uint64_t slow = [m_view rotateView:90 withDuration:2 curve:MVMapAnimationCurveLinear
                                       completion:Noting()];
    const std::uint64_t other = [m_view setViewBoundingBox:
        [[[MVGeoBoundingBox alloc] initWithBottomLeft:Coordinate({43.72, 7.40}) topRight:Coordinate({43.75, 7.44})]
            autorelease] withEdgeInsets:UIEdgeInsetsMake(10, 10, 10, 10) duration:0 curve:MVMapAnimationCurveLinear
                                 completion:Noting()];
    EXPECT_NE(slow, other);
    Advance(kFrameStep * 2);
    [m_view cancelAnimationWithId:slow];
    Advance(kFrameStep * 2);
    EXPECT_EQ(std::vector<bool>{false}, m_completed[slow]);
    EXPECT_EQ(1U, m_completed[other].size());
    [m_view cancelAnimationWithId:slow];
    Advance(kFrameStep * 2);
    EXPECT_EQ(1U, m_completed[slow].size());
}

// A box shown within insets of 40 points on each side keeps its corners 40 points or more inside the view, and
// fills the view within them one way.
TEST_F(MVMapViewCameraTest, ShowsABoxWithinTheInsetsInPoints)
{
    const GeoCoordinates southWest{43.72, 7.40};
    const GeoCoordinates northEast{43.75, 7.44};
    [m_view setViewBoundingBox:[[[MVGeoBoundingBox alloc] initWithBottomLeft:Coordinate(southWest)
                                                                    topRight:Coordinate(northEast)] autorelease]
                withEdgeInsets:UIEdgeInsetsMake(40, 40, 40, 40)
                      duration:0
                         curve:MVMapAnimationCurveLinear
                    completion:Noting()];
    Advance(kFrameStep * 2);
    const CGPoint bottomLeft = ScreenPoint(southWest);
    const CGPoint topRight = ScreenPoint(northEast);
    EXPECT_GE(bottomLeft.x, 39.0);
    EXPECT_LE(bottomLeft.y, 201.0);
    EXPECT_LE(topRight.x, 281.0);
    EXPECT_GE(topRight.y, 39.0);
    EXPECT_TRUE(std::abs(bottomLeft.x - 40.0) < 2.0 || std::abs(topRight.y - 40.0) < 2.0)
        << bottomLeft.x << " " << topRight.y;
}

// Following the position with its own zoom, the camera takes no zoom: 0, and the completion is never called.
TEST_F(MVMapViewCameraTest, ZoomsNotWhileTheCameraZoomsByItself)
{
    [m_view setCameraMovementMode:MVCameraMovementModeFollowPositionWithAutoZoom];
    EXPECT_EQ(0U, [m_view zoomView:1 atPoint:CGPointMake(10, 10) withDuration:0 curve:MVMapAnimationCurveLinear
                        completion:Noting()]);
    Advance(kFrameStep * 2);
    EXPECT_TRUE(m_completed.empty());
    [m_view setCameraMovementMode:7];
    EXPECT_EQ(7, [m_view cameraMovementMode]);
}

TEST_F(MVMapViewCameraTest, LimitsTiltAndRotationAsTheCameraTakesThem)
{
    const struct
    {
        double set, kept;
    } tilts[] = {{-5, 0}, {100, 90}, {45.5, 45.5}};
    for (const auto& c : tilts)
    {
        [m_view setTilt:c.set];
        EXPECT_EQ(c.kept, [m_view tilt]) << c.set;
    }
    const struct
    {
        double rotation;
        float sdk;
    } rotations[] = {{181, -179}, {180, 180}, {270, -90}, {-30, -30}};
    for (const auto& c : rotations)
    {
        [m_view setRotation:c.rotation];
        EXPECT_EQ(c.sdk, [m_view normalizedSdkRotation]) << c.rotation;
    }
    const struct
    {
        MVMapAnimationCurve curve;
        std::int32_t sdk;
    } curves[] = {{MVMapAnimationCurveLinear, 0}, {MVMapAnimationCurveAccelerateDecelerate, 3}, {5, 4}, {-1, 4}};
    for (const auto& c : curves)
        EXPECT_EQ(c.sdk, [m_view sdkCurveFromCurve:c.curve]) << c.curve;
    EXPECT_EQ(MVMapAnimationCurveBounce, [m_view curveFromSdkCurve:-1]);
}

// The centres are limited to the view and pair by meaning with the camera's (locked first there).
TEST_F(MVMapViewCameraTest, SetsTheTransformCentresOfBothModes)
{
    MVTransformCenterSettings settings;
    settings.cameraUnlockedCenter = CGPointMake(0.25, 1.5);
    settings.cameraUnlockedCurve = MVMapAnimationCurveDecelerate;
    settings.cameraUnlockedDuration = 1.9999;
    settings.cameraLockedCenter = CGPointMake(0.5, 0.75);
    settings.cameraLockedCurve = MVMapAnimationCurveLinear;
    settings.cameraLockedDuration = 0.0005;
    [m_view setTransformCenterSettings:settings withDuration:0 curve:MVMapAnimationCurveLinear];
    const MVTransformCenterSettings read = [m_view transformCenterSettings];
    EXPECT_FLOAT_EQ(0.25f, read.cameraUnlockedCenter.x);
    EXPECT_FLOAT_EQ(1.0f, read.cameraUnlockedCenter.y);
    EXPECT_EQ(MVMapAnimationCurveDecelerate, read.cameraUnlockedCurve);
    EXPECT_DOUBLE_EQ(1.999, read.cameraUnlockedDuration);
    EXPECT_FLOAT_EQ(0.75f, read.cameraLockedCenter.y);
    EXPECT_DOUBLE_EQ(0.0, read.cameraLockedDuration);
    Advance(kFrameStep * 2);
    EXPECT_FLOAT_EQ(0.25f, [m_view transformCenter].x);
}
}  // namespace
