#import "QuartzCore/CAEAGLLayer.h"
#import "UIKit/UIImage.h"

#import <Foundation/NSData.h>

#include "Support/ObjC/ObjCTest.h"

#include <thread>
#include <vector>

// The layer's delegate, as a map view is: it records the brackets of each presentation and what the layer held at
// the second one.
@interface CAEAGLLayerTestView : NSObject
{
@public
    CAEAGLLayer* _layer;
    std::vector<std::string> _calls;
    std::size_t _widthAtDid;
}
@end

@implementation CAEAGLLayerTestView
- (void)willPresentRenderbuffer
{
    _calls.push_back("will");
}
- (void)didPresentRenderbuffer
{
    CGImageRef presented = [_layer copyPresentedImage];
    _widthAtDid = CGImageGetWidth(presented);
    CGImageRelease(presented);
    _calls.push_back("did");
}
@end

namespace
{
class CAEAGLLayerTest : public MorvaTest::ObjCTest
{
};

PAL::Graphics::TPresentedImage Frame(std::int32_t width, std::int32_t height, std::uint8_t fill)
{
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, fill)};
}

TEST_F(CAEAGLLayerTest, IsAHostViewOfItsPixelSize)
{
    CAEAGLLayer* layer = [[[CAEAGLLayer alloc] init] autorelease];
    std::int32_t width = -1, height = -1;
    [layer hostView].GetPixelSize(width, height);
    EXPECT_EQ(0, width);
    EXPECT_EQ(0, height);
    [layer setBounds:CGRectMake(0, 0, 100.7, 50.2)];
    [layer setContentsScale:3];
    [layer hostView].GetPixelSize(width, height);
    EXPECT_EQ(302, width);  // 302.1, truncated
    EXPECT_EQ(150, height);  // 150.6
}

// The engine presents from its own thread: with presentsWithTransaction the view hears of it before and after,
// on that thread, and the frame is the layer's by the second.
TEST_F(CAEAGLLayerTest, BracketsAPresentationForItsViewWhenAskedTo)
{
    CAEAGLLayerTestView* view = [[CAEAGLLayerTestView new] autorelease];
    CAEAGLLayer* layer = [[[CAEAGLLayer alloc] init] autorelease];
    view->_layer = layer;
    [layer setDelegate:view];
    EXPECT_EQ(nullptr, [layer copyPresentedImage]);

    std::thread([&] { [layer hostView].Present(Frame(4, 2, 9)); }).join();
    EXPECT_TRUE(view->_calls.empty());

    [layer setPresentsWithTransaction:YES];
    std::thread([&] { [layer hostView].Present(Frame(6, 3, 200)); }).join();
    EXPECT_EQ((std::vector<std::string>{"will", "did"}), view->_calls);
    EXPECT_EQ(6u, view->_widthAtDid);

    // The frame read back as a picture: through a PNG file, the same pixels.
    CGImageRef presented = [layer copyPresentedImage];
    UIImage* picture = [UIImage imageWithCGImage:presented];
    CGImageRelease(presented);
    UIImage* read = [UIImage imageWithData:UIImagePNGRepresentation(picture)];
    ASSERT_NE(nil, read);
    EXPECT_EQ(6u, CGImageGetWidth([read CGImage]));
    EXPECT_EQ(3u, CGImageGetHeight([read CGImage]));
    [layer setDelegate:nil];
}
}  // namespace
