#import "UIKit/UIView.h"
#import "UIKit/UIGeometry.h"
#import "UIKit/UIPanGestureRecognizer.h"
#import "UIKit/UIScreen.h"
#import "UIKit/UITouch.h"
#import "QuartzCore/CAEAGLLayer.h"

#import <Foundation/NSArray.h>

#include "Support/ObjC/ObjCTest.h"

// A view whose layer draws with OpenGL ES and that counts its layout passes, as a map view does.
@interface UIViewTestDrawn : UIView
{
@public
    int _layouts;
    int* _deallocs;
}
@end

@implementation UIViewTestDrawn
+ (Class)layerClass
{
    return [CAEAGLLayer class];
}
- (void)layoutSubviews
{
    [super layoutSubviews];
    ++_layouts;
}
- (void)dealloc
{
    if (_deallocs != nullptr)
        ++*_deallocs;
    [super dealloc];
}
@end

namespace
{
class UIViewTest : public MorvaTest::ObjCTest
{
};

TEST_F(UIViewTest, HasALayerOfItsClassWithItsBoundsAndScale)
{
    UIViewTestDrawn* view = [[[UIViewTestDrawn alloc] initWithFrame:CGRectMake(10, 20, 300, 200)] autorelease];
    ASSERT_TRUE([[view layer] isKindOfClass:[CAEAGLLayer class]]);
    EXPECT_EQ(view, [[view layer] delegate]);
    EXPECT_TRUE(CGRectEqualToRect(CGRectMake(0, 0, 300, 200), [view bounds]));
    EXPECT_TRUE(CGRectEqualToRect(CGRectMake(0, 0, 300, 200), [[view layer] bounds]));
    [view setContentScaleFactor:[[UIScreen mainScreen] scale]];
    EXPECT_EQ(1.0, [[view layer] contentsScale]);
    [view setContentScaleFactor:2];
    std::int32_t width = 0, height = 0;
    [static_cast<CAEAGLLayer*>([view layer]) hostView].GetPixelSize(width, height);
    EXPECT_EQ(600, width);
    EXPECT_EQ(400, height);
}

// A layout pass runs from a later delivery of the main queue, once for all the changes before it.
TEST_F(UIViewTest, LaysOutLaterAndOnceForTheChangesBefore)
{
    UIViewTestDrawn* view = [[[UIViewTestDrawn alloc] initWithFrame:CGRectMake(0, 0, 10, 10)] autorelease];
    ASSERT_TRUE(RunMainQueueUntil([&] { return view->_layouts == 1; }));
    [view setFrame:CGRectMake(0, 0, 20, 10)];
    [view setFrame:CGRectMake(5, 5, 30, 10)];
    [view setNeedsLayout];
    EXPECT_EQ(1, view->_layouts);
    EXPECT_FALSE(RunMainQueueUntil([&] { return view->_layouts > 2; }, std::chrono::milliseconds(0)));
    EXPECT_EQ(2, view->_layouts);
    [view setFrame:CGRectMake(0, 0, 30, 10)];  // moved, not resized: no pass
    [view setNeedsLayout];
    [view layoutIfNeeded];
    EXPECT_EQ(3, view->_layouts);
}

TEST_F(UIViewTest, KeepsItsSubviewsInOrderAndConvertsTheirPoints)
{
    UIView* window = [[[UIView alloc] initWithFrame:CGRectMake(0, 0, 400, 800)] autorelease];
    UIView* panel = [[[UIView alloc] initWithFrame:CGRectMake(50, 100, 200, 200)] autorelease];
    UIView* button = [[[UIView alloc] initWithFrame:CGRectMake(10, 20, 30, 30)] autorelease];
    UIView* other = [[[UIView alloc] initWithFrame:CGRectMake(0, 0, 5, 5)] autorelease];
    [window addSubview:panel];
    [window addSubview:other];
    [panel addSubview:button];
    EXPECT_EQ(window, [panel superview]);
    EXPECT_EQ(2u, [[window subviews] count]);
    EXPECT_EQ(other, [[window subviews] lastObject]);

    const CGPoint inWindow = [button convertPoint:CGPointMake(1, 2) toView:nil];
    EXPECT_TRUE(CGPointEqualToPoint(CGPointMake(61, 122), inWindow));
    EXPECT_TRUE(CGPointEqualToPoint(CGPointMake(11, 22), [button convertPoint:CGPointMake(1, 2) toView:panel]));
    UITouch* touch = [[[UITouch alloc] initWithLocation:CGPointMake(1, 2) inView:button] autorelease];
    EXPECT_TRUE(CGPointEqualToPoint(CGPointMake(61, 122), [touch locationInView:window]));

    [other addSubview:panel];  // moves it
    EXPECT_EQ(1u, [[window subviews] count]);
    EXPECT_EQ(other, [panel superview]);
    [panel removeFromSuperview];
    EXPECT_EQ(nil, [panel superview]);
    EXPECT_EQ(0u, [[other subviews] count]);
}

TEST_F(UIViewTest, RetainsItsRecognizersAndSubviewsUntilItGoes)
{
    int deallocs = 0;
    UIPanGestureRecognizer* pan = [[UIPanGestureRecognizer alloc] initWithTarget:nil action:nullptr];
    UIViewTestDrawn* subview = [[UIViewTestDrawn alloc] initWithFrame:CGRectZero];
    subview->_deallocs = &deallocs;
    {
        ObjCRuntime::AutoreleasePool pool;
        UIView* view = [[UIView alloc] initWithFrame:CGRectMake(0, 0, 10, 10)];
        EXPECT_EQ(nil, [view gestureRecognizers]);
        [view addGestureRecognizer:pan];
        [view addGestureRecognizer:pan];
        EXPECT_EQ(1u, [[view gestureRecognizers] count]);
        EXPECT_EQ(view, [pan view]);
        [view addSubview:subview];
        [subview release];
        EXPECT_EQ(0, deallocs);
        [view release];
    }
    // The layout pass the frame asked for still holds the views until it has run.
    EXPECT_FALSE(RunMainQueueUntil([] { return false; }, std::chrono::milliseconds(0)));
    EXPECT_EQ(1, deallocs);
    EXPECT_EQ(nil, [pan view]);
    [pan release];

    EXPECT_EQ("{1.5, -2}", MorvaTest::Text(NSStringFromCGPoint(CGPointMake(1.5, -2))));
    EXPECT_EQ("{320, 480}", MorvaTest::Text(NSStringFromCGSize(CGSizeMake(320, 480))));
    EXPECT_TRUE(UIEdgeInsetsEqualToEdgeInsets(UIEdgeInsetsZero, UIEdgeInsetsMake(0, 0, 0, 0)));
}
}  // namespace
