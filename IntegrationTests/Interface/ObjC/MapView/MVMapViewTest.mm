// The map view over the engine: the frames it presents through its layer against the Morva:: view's for the same
// camera, its life cycle and the registry of views, rendering on and off, and the camera's reports reaching the view
// and its delegate on the main thread.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/MapView/MVMapView+Annotations.h"
#import "ObjC/MapView/MVMapView+Camera.h"
#import "ObjC/MapView/MVMapView+Skins.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSThread.h>
#import <Foundation/NSValue.h>

#include "Support/Environment/BuildPaths.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

// Counts the frames its layer presents (on the engine's thread).
@interface MVMapViewTestCountingView : MVMapView
{
@public
    std::atomic<int> presented;
}
@end

@implementation MVMapViewTestCountingView
- (void)didPresentRenderbuffer
{
    [super didPresentRenderbuffer];
    ++presented;
}
@end

// Notes what it is told, and whether on the main thread.
@interface MVMapViewTestDelegate : NSObject <MVMapViewDelegate>
{
@public
    std::vector<std::string> calls;
    std::vector<double> rotations;
    bool offMainThread;
    bool movingWhenTold;
}
@end

@implementation MVMapViewTestDelegate
- (void)note:(std::string)call
{
    calls.push_back(std::move(call));
    offMainThread = offMainThread || ![NSThread isMainThread];
}
- (void)mapView:(MVMapView*)mapView
    didChangeCameraPosition:(MVGeoCoordinate*)geoCenter
                       zoom:(double)zoom
                   rotation:(double)rotation
                       tilt:(double)tilt
{
    (void)geoCenter, (void)zoom, (void)tilt;
    rotations.push_back(rotation);
    movingWhenTold = [mapView isMapMoving];
    [self note:"position"];
}
- (void)mapViewDidStopMoving:(MVMapView*)mapView
{
    (void)mapView;
    [self note:"stopped"];
}
- (void)mapView:(MVMapView*)mapView didChangeCameraMovementMode:(NSInteger)mode
{
    (void)mapView;
    [self note:"movement " + std::to_string(mode)];
}
- (void)mapView:(MVMapView*)mapView didChangeCameraRotationMode:(NSInteger)mode
{
    (void)mapView;
    [self note:"rotation " + std::to_string(mode)];
}
@end

namespace
{
using Morva::Position::GeoCoordinates;

const GeoCoordinates kMonaco{43.7384, 7.4246};
// Long enough for Monaco's tiles and labels to have loaded.
constexpr std::chrono::milliseconds kSettled{2000};

class MVMapViewTest : public InterfaceTest::MVMapViewFixture
{
protected:
    MVMapView* MonacoView(Class viewClass = [MVMapView class])
    {
        MVGeoCoordinate* const center = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:kMonaco] autorelease];
        return MakeView([[viewClass alloc] initWithFrame:kFrame geoCenter:center rotation:0 zoom:16 tilt:0]);
    }
};

// What the Objective-C view draws is what the Morva:: view draws for the same camera, and both are the expected
// picture of Monaco's harbour.
TEST_F(MVMapViewTest, PresentsTheFramesOfTheMorvaViewForTheSameCamera)
{
    const std::filesystem::path expected =
        MorvaTest::SourceFolder() / "IntegrationTests/Interface/ObjC/MapView/Pictures/monaco-zoom-16.png";
    MVMapView* const view = MonacoView();
    [view setRenderEnabled:YES];
    Advance(kSettled);
    const MorvaTest::CPicture drawn = PresentedFrame(view);
    ASSERT_EQ(320, drawn.m_nWidth);
    ASSERT_EQ(240, drawn.m_nHeight);
    EXPECT_TRUE(MorvaTest::MatchesPicture(drawn, expected, "objc-map-view"));
    ReleaseView(view);

    Morva::Map::Camera::Values values;
    values.center = GeoCoordinates(kMonaco.latitude, kMonaco.longitude, 0.0);
    values.zoomLevel = 16.0f;
    values.tilt = 0.0f;
    EXPECT_TRUE(MorvaTest::MatchesPicture(m_engine.DrawMorvaView(values, 320, 240, kSettled),
                                          expected, "cpp-map-view"));
}

// Hidden or not enabled, the engine draws nothing; shown and enabled it draws again.
TEST_F(MVMapViewTest, DrawsOnlyWhileEnabledAndShown)
{
    auto* const view = static_cast<MVMapViewTestCountingView*>(MonacoView([MVMapViewTestCountingView class]));
    Advance(kFrameStep * 3);
    EXPECT_GT(view->presented.load(), 0);

    const struct
    {
        BOOL hidden;
        BOOL enabled;
        bool draws;
    } cases[] = {{YES, YES, false}, {NO, YES, true}, {NO, NO, false}, {YES, NO, false}, {NO, YES, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "hidden " << int(c.hidden) << ", enabled " << int(c.enabled));
        [view setHidden:c.hidden];
        [view setRenderEnabled:c.enabled];
        Advance(kFrameStep);
        const int before = view->presented.load();
        Advance(kFrameStep * 3);
        EXPECT_EQ(c.draws, view->presented.load() > before);
    }
}

// The layer is the engine's surface: its pixel size follows the bounds and the main screen's scale, and a layout
// pass resizes what the engine draws.
TEST_F(MVMapViewTest, DrawsAtThePixelSizeOfItsLayer)
{
    MVMapView* const view = MonacoView();
    CGSize size = [[view pixelSize] CGSizeValue];
    EXPECT_EQ(320, size.width);
    EXPECT_EQ(240, size.height);
    EXPECT_EQ([view layer], [view eaglLayer]);
    EXPECT_TRUE([[view eaglLayer] presentsWithTransaction]);

    [view setFrame:CGRectMake(0, 0, 200, 100)];
    [view layoutIfNeeded];
    Advance(kFrameStep * 3);
    size = [[view pixelSize] CGSizeValue];
    EXPECT_EQ(200, size.width);
    const MorvaTest::CPicture drawn = PresentedFrame(view);
    EXPECT_EQ(200, drawn.m_nWidth);
    EXPECT_EQ(100, drawn.m_nHeight);
}

// Every live view is listed until it goes; releasing its engine view leaves a view that draws nothing and is safe.
TEST_F(MVMapViewTest, ListsItsLiveViewsAndReleasesTheirEngineViews)
{
    MVMapView* const first = MonacoView();
    MVMapView* const second = MakeView([[MVMapView alloc] initWithFrame:kFrame]);
    {
        ObjCRuntime::AutoreleasePool pool;
        NSArray* const views = [MVMapView allMapViews];
        ASSERT_EQ(2U, [views count]);
        EXPECT_EQ(first, [views objectAtIndex:0]);
        EXPECT_EQ(second, [views objectAtIndex:1]);
    }

    EXPECT_TRUE(m_engine.WaitForIdle());
    [MVMapView releaseAllViews];
    EXPECT_EQ(nullptr, [first mapView]);
    EXPECT_EQ(nullptr, [second mapView]);
    [first setHidden:YES];
    [first releaseSdkView];
    [first setZoom:3];
    EXPECT_EQ(0U, [first zoomView:1 atPoint:CGPointMake(1, 1) withDuration:0 curve:MVMapAnimationCurveLinear
                       completion:MVMapAnimationCompletion()]);

    ReleaseView(first);
    ASSERT_EQ(1U, [[MVMapView allMapViews] count]);
    EXPECT_EQ(second, [[MVMapView allMapViews] objectAtIndex:0]);
}

// The camera's reports reach the view's values and its delegate on the main thread: a rotation of -90 as 270, the
// moving flag until the change ends, and the modes (a movement mode of 3 or more keeps the last).
TEST_F(MVMapViewTest, TellsItsDelegateWhatTheCameraReports)
{
    MVMapView* const view = MonacoView();
    MVMapViewTestDelegate* const delegate = [[MVMapViewTestDelegate new] autorelease];
    [view setDelegate:delegate];
    Advance(kFrameStep);
    delegate->calls.clear();

    [view setRotation:270];
    EXPECT_FLOAT_EQ(-90.0f, [view normalizedSdkRotation]);
    EXPECT_TRUE(delegate->calls.empty()) << "a delegate call before the engine answered";
    Advance(kFrameStep * 3);
    ASSERT_FALSE(delegate->rotations.empty());
    EXPECT_NEAR(270.0, delegate->rotations.back(), 1e-3);
    EXPECT_NEAR(270.0, [view rotation], 1e-3);
    EXPECT_TRUE(delegate->movingWhenTold);
    EXPECT_FALSE([view isMapMoving]);
    EXPECT_EQ("stopped", delegate->calls.back());

    delegate->calls.clear();
    [view setCameraRotationMode:MVCameraRotationModeNorthUp];
    [view setCameraMovementMode:MVCameraMovementModeFollowPosition];
    Advance(kFrameStep);
    EXPECT_NE(std::find(delegate->calls.begin(), delegate->calls.end(), "rotation 1"), delegate->calls.end());
    EXPECT_NE(std::find(delegate->calls.begin(), delegate->calls.end(), "movement 1"), delegate->calls.end());
    EXPECT_EQ(MVCameraRotationModeNorthUp, [view cameraRotationMode]);
    EXPECT_FALSE(delegate->offMainThread);
}

// A delegate deallocated before it is unset is never called: the view reads it as nil.
TEST_F(MVMapViewTest, NeverCallsADelegateThatWasDeallocated)
{
    MVMapView* const view = MonacoView();
    MVMapViewTestDelegate* const delegate = [MVMapViewTestDelegate new];
    [view setDelegate:delegate];
    [delegate release];
    EXPECT_EQ(nil, [view delegate]);
    [view setZoom:15];
    Advance(kFrameStep * 3);
    EXPECT_NEAR(15.0, [view zoom], 1e-3);
}

// A view made while the framework does not run has no map view and answers safely.
TEST(MVMapViewWithoutEngineTest, HasNoMapViewAndDrawsNothing)
{
    ObjCRuntime::AutoreleasePool pool;
    MVMapView* const view = [[MVMapView alloc] initWithFrame:CGRectMake(0, 0, 10, 10)];
    EXPECT_EQ(nullptr, [view mapView]);
    [view setRenderEnabled:NO];
    [view setDisplayLanguage:nil];
    EXPECT_EQ(nil, [view displayLanguage]);
    [view setDisplayUnits:7];
    EXPECT_EQ(7, [view displayUnits]);
    EXPECT_EQ(nil, [view boundingBox]);
    EXPECT_EQ(0U, [[view availableSkins] count]);
    [[view positionIndicator] setVisible:YES];
    EXPECT_FALSE([[view positionIndicator] visible]);
    MVAnnotation* const annotation = [[MVAnnotation new] autorelease];
    [annotation setCoordinate:[[[MVGeoCoordinate alloc] initWithLatitude:43.7384 longitude:7.4246] autorelease]];
    [view addAnnotation:annotation];
    EXPECT_EQ(1U, [[view annotations] count]);
    [view release];
    EXPECT_EQ(nil, [annotation containerView]);
}
}  // namespace
