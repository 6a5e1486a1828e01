// The lane-assist view over the engine with navigation on the virtual clock: its engine view drawn into its layer at
// its pixel size (points × the main screen's scale, truncated) from its first layout; listed while it lives; each
// engine view deleted once, by the framework's shutdown or the view's own release.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/Navigation/LaneAssist/MVLaneAssistView.h"
#import "UIKit/UIGeometry.h"
#import "UIKit/UIScreen.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSValue.h>

namespace
{
// The views listed now; the list holds them only in a pool of its own, which goes at once.
NSUInteger Listed()
{
    ObjCRuntime::AutoreleasePool pool;
    return [[MVLaneAssistView allLaneAssistViews] count];
}

class MVLaneAssistViewTest : public InterfaceTest::MVMapViewFixture
{
protected:
    MVLaneAssistViewTest() : MVMapViewFixture(/*withNavigation=*/true) {}

    void TearDown() override
    {
        [[UIScreen mainScreen] setScale:1];
        MVMapViewFixture::TearDown();
    }
};

TEST_F(MVLaneAssistViewTest, DrawsAtItsPixelSizeFromItsFirstLayout)
{
    [[UIScreen mainScreen] setScale:2];
    MVLaneAssistView* const lanes = [[MVLaneAssistView alloc] initWithFrame:CGRectMake(0, 0, 320, 80)];
    EXPECT_TRUE(CGSizeEqualToSize(CGSizeMake(640, 160), [[lanes pixelSize] CGSizeValue]));
    EXPECT_EQ(1U, Listed());
    [lanes layoutSubviews];
    Advance(std::chrono::milliseconds(320));
    MorvaTest::CPicture drawn = PresentedFrame([lanes eaglLayer]);
    EXPECT_EQ(640, drawn.m_nWidth);
    EXPECT_EQ(160, drawn.m_nHeight);

    [[UIScreen mainScreen] setScale:1];
    [lanes setFrame:CGRectMake(0, 0, 100.6, 40)];
    [lanes setContentScaleFactor:1];
    [lanes layoutSubviews];
    Advance(std::chrono::milliseconds(320));
    drawn = PresentedFrame([lanes eaglLayer]);
    EXPECT_EQ(100, drawn.m_nWidth);
    EXPECT_EQ(40, drawn.m_nHeight);
    ASSERT_TRUE(m_engine.WaitForIdle());
    [lanes release];
    EXPECT_EQ(0U, Listed());
}

// The shutdown's release leaves the views listed and drawing nothing; their own release deletes nothing twice.
TEST_F(MVLaneAssistViewTest, TheShutdownReleasesEachEngineViewOnce)
{
    MVLaneAssistView* const first = [[MVLaneAssistView alloc] initWithFrame:CGRectMake(0, 0, 240, 60)];
    MVLaneAssistView* const second = [[MVLaneAssistView alloc] initWithFrame:CGRectMake(0, 0, 240, 60)];
    ASSERT_EQ(2U, Listed());
    Advance(std::chrono::milliseconds(160));
    ASSERT_TRUE(m_engine.WaitForIdle());
    [MVLaneAssistView releaseAllViews];
    EXPECT_EQ(2U, Listed());
    [first layoutSubviews];
    [first releaseSdkView];
    Advance(std::chrono::milliseconds(160));
    [first release];
    [second release];
    EXPECT_EQ(0U, Listed());
}

// Made while the framework does not run: no engine view, not listed.
TEST(MVLaneAssistViewWithoutEngineTest, DrawsNothing)
{
    ObjCRuntime::AutoreleasePool pool;
    MVLaneAssistView* const lanes = [[MVLaneAssistView alloc] initWithFrame:CGRectMake(0, 0, 10, 10)];
    EXPECT_EQ(0U, Listed());
    [lanes layoutSubviews];
    [lanes release];
}
}  // namespace
