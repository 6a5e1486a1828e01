// Annotation views over the engine's frames on the virtual clock: in every frame the layer presents during an animated
// drag each shown view has its anchor on the engine's projection of its coordinate; views that leave the visible area
// go to the pool (20 per identifier, none without one) and come back from it; added, moved and removed annotations
// leave no view behind (one moved while added too); a coordinate off the world is refused; the delegate is asked on the
// main thread, never once it is gone, and a nil view it gives is raised without stopping the views of later frames.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/MapView/Internal/MVMapViewInternal.h"
#import "ObjC/MapView/MVMapView+Annotations.h"
#import "ObjC/MapView/MVMapView+Camera.h"
#import "UIKit/UIScreen.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSThread.h>
#import <Foundation/NSValue.h>

#include "Support/ObjC/ObjCTest.h"
#include "ObjCRuntime/WeakReference.h"

#include <atomic>
#include <cmath>
#include <set>
#include <vector>

namespace
{
using Morva::Position::GeoCoordinates;

const GeoCoordinates kMonaco{43.7384, 7.4246};
constexpr CGSize kViewSize{20, 30};
constexpr CGPoint kAnchor{10, 30};
// Tags of the annotations whose views have the pool's identifier.
constexpr std::int64_t kPooled = 1;
}  // namespace

// Gives views of 20 x 30 points anchored at their bottom middle, taken from the pool where the annotation's tag asks
// for pooled views; notes what it is asked and gives.
@interface MVMapViewAnnotationsTestDelegate : NSObject <MVMapViewDelegate>
{
@public
    std::vector<MVAnnotation*> asked;
    std::vector<MVAnnotationView*> given;
    int reused;
    bool offMainThread;
    bool reusedShowingAnnotation;
    bool giveNil;
}
@end

@implementation MVMapViewAnnotationsTestDelegate
- (MVAnnotationView*)mapView:(MVMapView*)mapView viewForAnnotation:(MVAnnotation*)annotation
{
    asked.push_back(annotation);
    offMainThread = offMainThread || ![NSThread isMainThread];
    if (giveNil)
        return nil;
    NSString* const identifier = [annotation tag] == kPooled ? @"pin" : nil;
    MVAnnotationView* view = [mapView dequeueReusableAnnotationViewWithIdentifier:identifier];
    if (view != nil)
    {
        ++reused;
        reusedShowingAnnotation = reusedShowingAnnotation || [view annotation] != nil;
    }
    else
        view = [[[MVAnnotationView alloc] initWithAnnotation:annotation reuseIdentifier:identifier] autorelease];
    [view setFrame:CGRect{CGPointZero, kViewSize}];
    [view setAnchorPoint:kAnchor];
    given.push_back(view);
    return view;
}
@end

// After each frame it presents (on the engine's thread, the main thread waiting for the clock), measures how far the
// anchor of each shown view lies from the engine's projection of its coordinate, for the annotations inside the
// visible area.
@interface MVMapViewAnnotationsTestView : MVMapView
{
@public
    std::atomic<int> framesWithViews;
    std::atomic<int> viewsMeasured;
    std::atomic<double> worstPixels;
}
@end

@implementation MVMapViewAnnotationsTestView
- (void)didPresentRenderbuffer
{
    [super didPresentRenderbuffer];
    Morva::Map::Camera* const camera = [self mapView] != nullptr ? [self mapView]->GetCamera() : nullptr;
    if (camera == nullptr)
        return;
    const Morva::Position::GeoBoundingBox visible = camera->GetMapRectangle();
    NSArray* const annotations = [self annotations];
    std::vector<MVAnnotation*> shown;
    std::vector<GeoCoordinates> coordinates;
    for (NSUInteger i = 0; i < [annotations count]; ++i)
    {
        MVAnnotation* const annotation = [annotations objectAtIndex:i];
        const GeoCoordinates at = [[annotation coordinate] sdkCoordinate];
        if ([annotation annotationView] != nil && [[annotation containerView] superview] == self &&
            visible.ContainsCoordinate(at))
        {
            shown.push_back(annotation);
            coordinates.push_back(at);
        }
    }
    if (shown.empty())
        return;
    const std::vector<Morva::Point2<int>> pixels = [self mapView]->ScreenPointsFromGeoCoordinates(coordinates);
    const CGFloat scale = [[UIScreen mainScreen] scale];
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        const CGRect container = [[shown[i] containerView] frame];
        const CGPoint anchor = [[shown[i] annotationView] anchorPoint];
        const double dx = (container.origin.x + anchor.x) * scale - pixels[i].x;
        const double dy = (container.origin.y + anchor.y) * scale - pixels[i].y;
        const double pixelsOff = std::hypot(dx, dy);
        if (pixelsOff > worstPixels.load())
            worstPixels = pixelsOff;
    }
    viewsMeasured += static_cast<int>(shown.size());
    ++framesWithViews;
}
@end

namespace
{
class MVMapViewAnnotationsTest : public InterfaceTest::MVMapViewFixture
{
protected:
    void TearDown() override
    {
        MVMapViewFixture::TearDown();
        [[UIScreen mainScreen] setScale:1];
    }

    // A view over Monaco's harbour on a screen of the scale, with the delegate.
    void Show(CGFloat scale = 1)
    {
        [[UIScreen mainScreen] setScale:scale];
        MVGeoCoordinate* const center = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:kMonaco] autorelease];
        m_view = static_cast<MVMapViewAnnotationsTestView*>(MakeView([[MVMapViewAnnotationsTestView alloc]
            initWithFrame:kFrame geoCenter:center rotation:0 zoom:16 tilt:0]));
        m_delegate = [[MVMapViewAnnotationsTestDelegate new] autorelease];
        [m_view setDelegate:m_delegate];
        Advance(kFrameStep);
    }

    // Annotations at points of the view as it is now.
    std::vector<MVAnnotation*> AnnotationsAt(const std::vector<CGPoint>& points, std::int64_t tag)
    {
        NSMutableArray* const values = [NSMutableArray array];
        for (const CGPoint& point : points)
            [values addObject:[NSValue valueWithCGPoint:point]];
        NSArray* const coordinates = [m_view geoCoordinatesFromScreenPoints:values];
        std::vector<MVAnnotation*> annotations;
        for (NSUInteger i = 0; i < [coordinates count]; ++i)
            annotations.push_back(Annotation([[coordinates objectAtIndex:i] sdkCoordinate], tag));
        return annotations;
    }

    static MVAnnotation* Annotation(const GeoCoordinates& at, std::int64_t tag = kPooled)
    {
        MVAnnotation* const annotation = [[MVAnnotation new] autorelease];
        [annotation setCoordinate:[[[MVGeoCoordinate alloc] initWithSdkCoordinate:at] autorelease]];
        [annotation setTag:tag];
        return annotation;
    }

    static NSArray* Array(const std::vector<MVAnnotation*>& annotations)
    {
        NSMutableArray* const array = [NSMutableArray array];
        for (MVAnnotation* annotation : annotations)
            [array addObject:annotation];
        return array;
    }

    // The frames of a drag by the vector over the time, one step at a time, so that the main thread gives and takes
    // views between the frames as it would.
    void Drag(CGPoint vector, std::chrono::milliseconds time)
    {
        [m_view dragView:vector withDuration:time.count() / 1000.0 curve:MVMapAnimationCurveLinear
              completion:MVMapAnimationCompletion()];
        for (std::chrono::milliseconds done{0}; done < time + kFrameStep * 2; done += kFrameStep)
            Advance(kFrameStep);
    }

    // The annotations' containers among the map view's subviews; the copy of the list goes at once, so that it
    // keeps no container alive.
    std::size_t ShownContainers() const
    {
        ObjCRuntime::AutoreleasePool pool;
        return [[m_view subviews] count];
    }

    MVMapViewAnnotationsTestView* m_view = nil;
    MVMapViewAnnotationsTestDelegate* m_delegate = nil;
};

// 25 pooled and 3 unpooled annotations across the view; a drag takes them all out of sight and another brings them
// back, its frames measured as they are presented; on a screen of two pixels per point.
TEST_F(MVMapViewAnnotationsTest, PlacesTheViewsInEveryFrameAndPoolsThoseThatLeave)
{
    Show(2);
    std::vector<CGPoint> row;
    for (int i = 0; i < 25; ++i)
        row.push_back(CGPointMake(10 + 12 * i, 60 + 5 * i));
    std::vector<MVAnnotation*> annotations = AnnotationsAt(row, kPooled);
    for (MVAnnotation* annotation : AnnotationsAt({{40, 200}, {160, 120}, {300, 30}}, 0))
        annotations.push_back(annotation);
    [m_view addAnnotations:Array(annotations)];
    Advance(kFrameStep);
    ASSERT_EQ(28U, m_delegate->asked.size()) << "each annotation in sight asked for once";
    EXPECT_EQ(28U, ShownContainers());
    {
        // The subviews' arrays would keep the views past the checks below.
        ObjCRuntime::AutoreleasePool pool;
        MVAnnotation* const middle = annotations[25 + 1];
        const CGRect placed = [[middle containerView] frame];
        EXPECT_NEAR(160 - kAnchor.x, placed.origin.x, 0.5);
        EXPECT_NEAR(120 - kAnchor.y, placed.origin.y, 0.5);
        EXPECT_TRUE(CGSizeEqualToSize(kViewSize, placed.size));
        EXPECT_EQ(middle, [[middle annotationView] annotation]);
    }

    std::vector<ObjCRuntime::WeakReference> firstViews;
    std::set<MVAnnotationView*> pinViews;
    for (MVAnnotationView* view : m_delegate->given)
    {
        firstViews.emplace_back(view);
        if ([view reuseIdentifier] != nil)
            pinViews.insert(view);
    }

    Drag(CGPointMake(-450, 0), std::chrono::milliseconds(400));
    EXPECT_EQ(0U, ShownContainers());
    int alive = 0;
    for (const ObjCRuntime::WeakReference& view : firstViews)
        alive += view.Get() != nil ? 1 : 0;
    EXPECT_EQ(20, alive) << "the pool keeps 20 views of its identifier and drops the rest";
    for (MVAnnotation* annotation : annotations)
    {
        EXPECT_NE(nil, [annotation containerView]);
        EXPECT_EQ(nil, [annotation annotationView]);
    }

    m_delegate->asked.clear();
    m_delegate->given.clear();
    m_view->framesWithViews = 0;
    Drag(CGPointMake(450, 0), std::chrono::milliseconds(600));
    EXPECT_EQ(28U, m_delegate->asked.size());
    EXPECT_EQ(28U, ShownContainers());
    EXPECT_EQ(20, m_delegate->reused);
    EXPECT_FALSE(m_delegate->reusedShowingAnnotation);
    int handedBack = 0;
    for (MVAnnotationView* view : m_delegate->given)
        handedBack += pinViews.count(view) != 0 ? 1 : 0;
    EXPECT_EQ(20, handedBack);
    EXPECT_EQ(nil, [m_view dequeueReusableAnnotationViewWithIdentifier:@"pin"]);
    EXPECT_GT(m_view->framesWithViews.load(), 8) << "views shown while the map moved";
    EXPECT_GT(m_view->viewsMeasured.load(), 100);
    EXPECT_LE(m_view->worstPixels.load(), 1.0);
    EXPECT_FALSE(m_delegate->offMainThread);
}

// Added, moved (removed, changed, added again) and removed, an annotation leaves no view behind: also when it is
// removed after a frame found it in sight and before its view came. A coordinate off the world is refused and changes
// nothing.
TEST_F(MVMapViewAnnotationsTest, LeavesNoViewOfAnAnnotationThatIsGone)
{
    Show();
    MVAnnotation* const a = AnnotationsAt({{100, 100}}, kPooled)[0];
    MVAnnotation* const b = AnnotationsAt({{200, 150}}, 0)[0];
    [m_view addAnnotation:a];
    [m_view addAnnotation:b];
    [m_view addAnnotation:a];
    ASSERT_EQ(2U, [[m_view annotations] count]);
    EXPECT_EQ(a, [[m_view annotations] objectAtIndex:0]);
    Advance(kFrameStep);
    EXPECT_EQ(2U, ShownContainers());
    EXPECT_EQ(2U, m_delegate->asked.size());

    ObjCRuntime::WeakReference shownForA;
    {
        // The subviews' array would keep the view.
        ObjCRuntime::AutoreleasePool pool;
        shownForA.Reset([a annotationView]);
    }
    [m_view removeAnnotation:a];
    MVGeoCoordinate* const elsewhere = [[m_view geoCoordinatesFromScreenPoints:
        [NSArray arrayWithObject:[NSValue valueWithCGPoint:CGPointMake(250, 40)]]] objectAtIndex:0];
    [a setCoordinate:elsewhere];
    [m_view addAnnotation:a];
    Advance(kFrameStep);
    EXPECT_EQ(2U, ShownContainers());
    EXPECT_EQ(nil, shownForA.Get()) << "the view of a removed annotation is not pooled";
    EXPECT_NEAR(250 - kAnchor.x, [[a containerView] frame].origin.x, 0.5);
    EXPECT_NEAR(40 - kAnchor.y, [[a containerView] frame].origin.y, 0.5);

    [m_view removeAnnotations:[NSArray arrayWithObjects:a, b, nil]];
    EXPECT_EQ(0U, ShownContainers());
    EXPECT_EQ(nil, [a containerView]);
    EXPECT_EQ(nil, [b containerView]);
    EXPECT_EQ(0U, [[m_view annotations] count]);

    // In sight in the next frame, and removed before the main thread has given it its view.
    m_delegate->asked.clear();
    [m_view addAnnotation:b];
    AdvanceEngine(kFrameStep);
    [m_view removeAnnotation:b];
    Advance(kFrameStep);
    EXPECT_EQ(0U, m_delegate->asked.size());
    EXPECT_EQ(0U, ShownContainers());
    EXPECT_EQ(nil, [b containerView]);

    const MorvaTest::Raised offTheWorld =
        MorvaTest::CatchRaised([&] { [m_view addAnnotation:Annotation(GeoCoordinates(95.0, 7.0))]; });
    EXPECT_EQ("NSInternalInconsistencyException", offTheWorld.name);
    EXPECT_EQ("NSInvalidArgumentException", MorvaTest::CatchRaised([&] { [m_view addAnnotation:nil]; }).name);
    EXPECT_EQ("NSInvalidArgumentException",
              MorvaTest::CatchRaised([&] { [m_view addAnnotations:[NSArray arrayWithObject:@"pin"]]; }).name);
    // Without a coordinate it has no place (not latitude and longitude 0), found before any of the list is added.
    NSArray* const withNowhere = [NSArray arrayWithObjects:a, [[MVAnnotation new] autorelease], nil];
    EXPECT_EQ("NSInvalidArgumentException", MorvaTest::CatchRaised([&] { [m_view addAnnotations:withNowhere]; }).name);
    EXPECT_EQ(0U, [[m_view annotations] count]);
    // The annotations are not held by what was refused.
    [m_view addAnnotation:a];
    Advance(kFrameStep);
    EXPECT_EQ(1U, ShownContainers());
    EXPECT_EQ(a, [[a annotationView] annotation]);
}

// An annotation moved while added is still removed, also from a tree that has divided since it was added: no later
// frame finds it where it was added.
TEST_F(MVMapViewAnnotationsTest, AnAnnotationMovedWhileAddedIsStillRemoved)
{
    Show();
    // Far off the view, as many as a node of the tree holds: the next one goes to a child.
    for (int i = 0; i < 20; ++i)
        [m_view addAnnotation:Annotation(GeoCoordinates(-40.0 - i * 0.01, -60.0), 0)];
    MVAnnotation* const b = AnnotationsAt({{200, 150}}, 0)[0];
    [m_view addAnnotation:b];
    Advance(kFrameStep);
    ASSERT_EQ(1U, ShownContainers());

    [b setCoordinate:[[[MVGeoCoordinate alloc] initWithLatitude:-45.0 longitude:-65.0] autorelease]];
    [m_view removeAnnotation:b];
    Advance(kFrameStep);
    Advance(kFrameStep);
    EXPECT_EQ(0U, ShownContainers());
    EXPECT_EQ(nil, [b containerView]);
    EXPECT_EQ(20U, [[m_view annotations] count]);
}

// The delegate is asked on the main thread only while it lives. A nil view is raised once the annotations waiting
// for views are let go, so that a later frame asks for them again.
TEST_F(MVMapViewAnnotationsTest, AsksALiveDelegateAndRaisesForANilView)
{
    Show();
    MVMapViewAnnotationsTestDelegate* const passing = [MVMapViewAnnotationsTestDelegate new];
    [m_view setDelegate:passing];
    [passing release];
    EXPECT_EQ(nil, [m_view delegate]);
    std::vector<MVAnnotation*> annotations = AnnotationsAt({{50, 50}, {150, 100}, {250, 200}}, kPooled);
    [m_view addAnnotations:Array(annotations)];
    Advance(kFrameStep);
    EXPECT_EQ(0U, ShownContainers());
    EXPECT_EQ(3U, [[m_view annotations] count]);

    // An exception out of a delivery of the main queue would be gone with the delivery's autorelease pool before a
    // test caught it: the step that the frame queued runs here first, and finds nothing left when it is delivered.
    [m_view setDelegate:m_delegate];
    m_delegate->giveNil = true;
    [m_view dragView:CGPointMake(5, 0) withDuration:0 curve:MVMapAnimationCurveLinear
          completion:MVMapAnimationCompletion()];
    AdvanceEngine(kFrameStep * 2);
    const MorvaTest::Raised raised = MorvaTest::CatchRaised([&] { [m_view processEmptyViewAnnotations]; });
    EXPECT_EQ("NSInternalInconsistencyException", raised.name);
    EXPECT_NE(std::string::npos, raised.reason.find("Nil view returned for annotation")) << raised.reason;
    EXPECT_EQ(1U, m_delegate->asked.size()) << "the first nil view ends the round";
    Advance(kFrameStep);
    EXPECT_EQ(1U, m_delegate->asked.size());
    EXPECT_EQ(0U, ShownContainers());

    m_delegate->giveNil = false;
    m_delegate->asked.clear();
    [m_view dragView:CGPointMake(5, 0) withDuration:0 curve:MVMapAnimationCurveLinear
          completion:MVMapAnimationCompletion()];
    Advance(kFrameStep * 2);
    EXPECT_EQ(3U, m_delegate->asked.size());
    EXPECT_EQ(3U, ShownContainers());
    EXPECT_FALSE(m_delegate->offMainThread);
}
}  // namespace
