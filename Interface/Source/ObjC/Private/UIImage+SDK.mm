#import "ObjC/Private/UIImage+SDK.h"

#import <Foundation/NSString.h>

#include <cstring>

namespace
{
// Refused rather than allocated: 32,768 pixels a side, 256 MB of pixels.
constexpr std::uint64_t kMaxSide = 1 << 15;
constexpr std::uint64_t kMaxPixels = 1 << 26;

bool HasPixels(const Morva::Map::Image& image)
{
    return image.format == Morva::Map::Image::FormatRGBA8Premultiplied && image.data != nullptr && image.width > 0 &&
           image.height > 0 && image.width <= kMaxSide && image.height <= kMaxSide &&
           image.width * image.height <= kMaxPixels;
}
}  // namespace

@implementation UIImage (SDK)

+ (UIImage*)imageWithSdkImage:(std::shared_ptr<const Morva::Map::Image>)image
{
    if (image == nullptr)
        return nil;
    if (!HasPixels(*image))
    {
        NSLog(@"Image without pixels: format %u, %llu x %llu", image->format,
              static_cast<unsigned long long>(image->width), static_cast<unsigned long long>(image->height));
        return nil;
    }
    const auto width = static_cast<std::size_t>(image->width);
    const auto height = static_cast<std::size_t>(image->height);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    // Over the bitmap's own pixels, which the snapshot copies and nothing writes.
    CGContextRef context = CGBitmapContextCreate(image->data.get(), width, height, 8, width * 4, space,
                                                 kCGImageAlphaPremultipliedLast);
    CGImageRef snapshot = CGBitmapContextCreateImage(context);
    UIImage* converted = [self imageWithCGImage:snapshot scale:1.0 orientation:UIImageOrientationUp];
    CGImageRelease(snapshot);
    CGContextRelease(context);
    CGColorSpaceRelease(space);
    return converted;
}

- (std::shared_ptr<Morva::Map::Image>)sdkImage
{
    CGImageRef image = [self CGImage];
    CGContextRef context = [UIImage newBitmapRGBA8ContextFromImage:image];
    if (context == nullptr)
        return nullptr;
    const std::size_t width = CGImageGetWidth(image);
    const std::size_t height = CGImageGetHeight(image);
    CGContextDrawImage(context, CGRectMake(0, 0, static_cast<CGFloat>(width), static_cast<CGFloat>(height)), image);

    auto converted = std::make_shared<Morva::Map::Image>();
    converted->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    converted->width = width;
    converted->height = height;
    const std::size_t size = converted->ByteCount();
    converted->data = std::make_unique<std::uint8_t[]>(size);
    // Rows packed: the context's rows may be longer.
    const auto* pixels = static_cast<const std::uint8_t*>(CGBitmapContextGetData(context));
    if (pixels == nullptr)
        NSLog(@"Error getting bitmap pixel data\n");
    else
        for (std::size_t row = 0; row < height; ++row)
            std::memcpy(converted->data.get() + row * width * 4, pixels + row * CGBitmapContextGetBytesPerRow(context),
                        width * 4);
    CGContextRelease(context);
    return converted;
}

+ (CGContextRef)newBitmapRGBA8ContextFromImage:(CGImageRef)image
{
    const std::size_t width = CGImageGetWidth(image);
    const std::size_t height = CGImageGetHeight(image);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    if (space == nullptr)
    {
        NSLog(@"Error allocating color space RGB\n");
        return nullptr;
    }
    CGContextRef context =
        CGBitmapContextCreate(nullptr, width, height, 8, width * 4, space, kCGImageAlphaPremultipliedLast);
    if (context == nullptr)
        NSLog(@"Bitmap context not created");
    CGColorSpaceRelease(space);
    return context;
}

@end
