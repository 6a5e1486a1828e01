#import "UIKit/UIImage.h"

#import <Foundation/NSData.h>

#include "CoreGraphics/CGBitmapContext.h"

#include "Support/ObjC/ObjCTest.h"

#include <cstring>
#include <vector>

namespace
{
class UIImageTest : public MorvaTest::ObjCTest
{
};

// An image of premultiplied pixels, top row first.
UIImage* ImageOf(std::size_t width, std::size_t height, const std::vector<std::uint8_t>& pixels, CGFloat scale)
{
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    std::vector<std::uint8_t> memory = pixels;
    CGContextRef context =
        CGBitmapContextCreate(memory.data(), width, height, 8, width * 4, space, kCGImageAlphaPremultipliedLast);
    CGImageRef snapshot = CGBitmapContextCreateImage(context);
    UIImage* image = [UIImage imageWithCGImage:snapshot scale:scale orientation:UIImageOrientationUp];
    CGImageRelease(snapshot);
    CGContextRelease(context);
    CGColorSpaceRelease(space);
    return image;
}

std::vector<std::uint8_t> PixelsOf(UIImage* image)
{
    CGImageRef cgImage = [image CGImage];
    const std::size_t width = CGImageGetWidth(cgImage);
    const std::size_t height = CGImageGetHeight(cgImage);
    std::vector<std::uint8_t> pixels(width * height * 4);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context =
        CGBitmapContextCreate(pixels.data(), width, height, 8, width * 4, space, kCGImageAlphaPremultipliedLast);
    CGContextDrawImage(context, CGRectMake(0, 0, width, height), cgImage);
    CGContextRelease(context);
    CGColorSpaceRelease(space);
    return pixels;
}

TEST_F(UIImageTest, MeasuresItsSizeInPointsOfItsScale)
{
    UIImage* image = ImageOf(20, 10, std::vector<std::uint8_t>(800, 255), 2.0);
    EXPECT_EQ(2.0, [image scale]);
    EXPECT_TRUE(CGSizeEqualToSize(CGSizeMake(10, 5), [image size]));
    EXPECT_EQ(1.0, [ImageOf(1, 1, {0, 0, 0, 0}, 0) scale]);

    UIImage* empty = [[[UIImage alloc] init] autorelease];
    EXPECT_EQ(nullptr, [empty CGImage]);
    EXPECT_TRUE(CGSizeEqualToSize(CGSizeZero, [empty size]));
    EXPECT_EQ(nil, UIImagePNGRepresentation(empty));
    EXPECT_EQ(nil, [UIImage imageWithCGImage:nullptr]);
}

// Premultiplied pixels through a PNG file and back: exact whenever no colour exceeds its alpha, as in any
// premultiplied picture.
TEST_F(UIImageTest, ComesBackFromItsPngFileAsItWas)
{
    const std::vector<std::uint8_t> pixels{
        255, 0, 0, 255,  0, 128, 0, 128,  1, 2, 3, 3,  0, 0, 0, 0,
        10, 20, 30, 40,  0, 0, 1, 1,      7, 7, 7, 255, 200, 100, 50, 201,
    };
    NSData* png = UIImagePNGRepresentation(ImageOf(4, 2, pixels, 3.0));
    ASSERT_NE(nil, png);
    UIImage* read = [UIImage imageWithData:png scale:2.0];
    ASSERT_NE(nil, read);
    EXPECT_EQ(2.0, [read scale]);
    EXPECT_TRUE(CGSizeEqualToSize(CGSizeMake(2, 1), [read size]));
    EXPECT_EQ(pixels, PixelsOf(read));
}

TEST_F(UIImageTest, RefusesBytesThatAreNoWholePng)
{
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
    NSData* png = UIImagePNGRepresentation(ImageOf(4, 4, pixels, 1.0));
    const auto* bytes = static_cast<const std::uint8_t*>([png bytes]);
    std::vector<std::uint8_t> corrupt(bytes, bytes + [png length]);
    corrupt[corrupt.size() / 2] ^= 0xFF;  // the picture's data, whose checksum no longer holds
    struct Case
    {
        const char* what;
        NSData* data;
    };
    const Case cases[] = {
        {"nothing", [NSData data]},
        {"no PNG signature", [NSData dataWithBytes:"GIF89a......" length:12]},
        {"the signature alone", [png subdataWithRange:NSMakeRange(0, 8)]},
        {"cut in its data", [png subdataWithRange:NSMakeRange(0, [png length] - 20)]},
        {"a changed byte", [NSData dataWithBytes:corrupt.data() length:corrupt.size()]},
    };
    for (const Case& refused : cases)
    {
        SCOPED_TRACE(refused.what);
        EXPECT_EQ(nil, [UIImage imageWithData:refused.data]);
    }
    EXPECT_EQ(nil, [UIImage imageWithContentsOfFile:@"/nonexistent/picture.png"]);
}
}  // namespace
