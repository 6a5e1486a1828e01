#import "UIKit/UIPanGestureRecognizer.h"
#import "UIKit/UIPinchGestureRecognizer.h"
#import "UIKit/UITapGestureRecognizer.h"
#import "UIKit/UIView.h"

#include "Support/ObjC/ObjCTest.h"

#include <string>
#include <vector>

// A target and delegate as a map view is to its recognizers: it records each action, and refuses to begin while
// told to.
@interface UIGestureRecognizerTestHandler : NSObject <UIGestureRecognizerDelegate>
{
@public
    std::vector<std::pair<std::string, UIGestureRecognizerState>> _actions;
    BOOL _refuseBegin;
}
- (void)panned:(UIGestureRecognizer*)recognizer;
- (void)tapped:(UIGestureRecognizer*)recognizer;
@end

@implementation UIGestureRecognizerTestHandler
- (void)panned:(UIGestureRecognizer*)recognizer
{
    _actions.emplace_back("pan", [recognizer state]);
}
- (void)tapped:(UIGestureRecognizer*)recognizer
{
    _actions.emplace_back("tap", [recognizer state]);
}
- (BOOL)gestureRecognizerShouldBegin:(UIGestureRecognizer*)recognizer
{
    (void)recognizer;
    return !_refuseBegin;
}
@end

namespace
{
class UIGestureRecognizerTest : public MorvaTest::ObjCTest
{
};

using Actions = std::vector<std::pair<std::string, UIGestureRecognizerState>>;

TEST_F(UIGestureRecognizerTest, SendsItsActionAsItsStateIsSetUnlessItsDelegateRefuses)
{
    UIGestureRecognizerTestHandler* handler = [[UIGestureRecognizerTestHandler new] autorelease];
    UIPanGestureRecognizer* pan =
        [[[UIPanGestureRecognizer alloc] initWithTarget:handler action:@selector(panned:)] autorelease];
    [pan setDelegate:handler];
    [pan setState:UIGestureRecognizerStateBegan];
    [pan setState:UIGestureRecognizerStateChanged];
    [pan setState:UIGestureRecognizerStateEnded];
    EXPECT_EQ((Actions{{"pan", UIGestureRecognizerStateBegan},
                       {"pan", UIGestureRecognizerStateChanged},
                       {"pan", UIGestureRecognizerStateEnded}}),
              handler->_actions);

    handler->_actions.clear();
    handler->_refuseBegin = YES;
    [pan setState:UIGestureRecognizerStatePossible];
    [pan setState:UIGestureRecognizerStateBegan];
    EXPECT_EQ(UIGestureRecognizerStateFailed, [pan state]);
    EXPECT_TRUE(handler->_actions.empty());
}

// A tap that must wait for the pan to fail is recognized only once the pan has failed.
TEST_F(UIGestureRecognizerTest, WaitsForTheRecognizerItRequiresToFail)
{
    UIGestureRecognizerTestHandler* handler = [[UIGestureRecognizerTestHandler new] autorelease];
    UIPanGestureRecognizer* pan = [[[UIPanGestureRecognizer alloc] init] autorelease];
    UITapGestureRecognizer* tap =
        [[[UITapGestureRecognizer alloc] initWithTarget:handler action:@selector(tapped:)] autorelease];
    [tap requireGestureRecognizerToFail:pan];
    [tap setState:UIGestureRecognizerStateRecognized];
    EXPECT_EQ(UIGestureRecognizerStateFailed, [tap state]);
    EXPECT_TRUE(handler->_actions.empty());

    [pan setState:UIGestureRecognizerStateFailed];
    [tap setState:UIGestureRecognizerStatePossible];
    [tap setState:UIGestureRecognizerStateRecognized];
    EXPECT_EQ((Actions{{"tap", UIGestureRecognizerStateEnded}}), handler->_actions);
    EXPECT_EQ(1u, [tap numberOfTapsRequired]);
}

TEST_F(UIGestureRecognizerTest, ItsDelegateReleasedFirstReadsNil)
{
    UIPinchGestureRecognizer* pinch = [[[UIPinchGestureRecognizer alloc] init] autorelease];
    {
        ObjCRuntime::AutoreleasePool pool;
        UIGestureRecognizerTestHandler* handler = [UIGestureRecognizerTestHandler new];
        [pinch setDelegate:handler];
        EXPECT_EQ(handler, [pinch delegate]);
        [handler release];
    }
    EXPECT_EQ(nil, [pinch delegate]);
    [pinch setState:UIGestureRecognizerStateBegan];  // no delegate to ask
    EXPECT_EQ(UIGestureRecognizerStateBegan, [pinch state]);
}

TEST_F(UIGestureRecognizerTest, GivesTheTouchesAndValuesItWasGivenInAnyView)
{
    UIView* window = [[[UIView alloc] initWithFrame:CGRectMake(0, 0, 400, 800)] autorelease];
    UIView* map = [[[UIView alloc] initWithFrame:CGRectMake(0, 100, 400, 600)] autorelease];
    [window addSubview:map];
    UIPanGestureRecognizer* tilt = [[[UIPanGestureRecognizer alloc] init] autorelease];
    [map addGestureRecognizer:tilt];
    const CGPoint touches[] = {{100, 300}, {200, 310}};
    [tilt setTouchLocations:touches count:2];
    [tilt setTranslation:CGPointMake(0, -40) inView:map];
    [tilt setVelocity:CGPointMake(0, -120)];
    EXPECT_EQ(2u, [tilt numberOfTouches]);
    EXPECT_TRUE(CGPointEqualToPoint(CGPointMake(150, 305), [tilt locationInView:map]));
    EXPECT_EQ(map, [tilt view]);
    EXPECT_TRUE(CGPointEqualToPoint(CGPointMake(200, 410), [tilt locationOfTouch:1 inView:window]));
    EXPECT_TRUE(CGPointEqualToPoint(CGPointZero, [tilt locationOfTouch:2 inView:map]));
    EXPECT_TRUE(CGPointEqualToPoint(CGPointMake(0, -40), [tilt translationInView:map]));
    EXPECT_TRUE(CGPointEqualToPoint(CGPointMake(0, -120), [tilt velocityInView:map]));
    EXPECT_EQ(NSUIntegerMax, [tilt maximumNumberOfTouches]);
}
}  // namespace
