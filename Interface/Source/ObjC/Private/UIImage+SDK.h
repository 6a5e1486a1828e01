#pragma once

#import "UIKit/UIImage.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "Core/Values/Image.h"

#include <memory>

// Images to and from the Morva:: bitmap (premultiplied RGBA, top row first), one pixel to one pixel. Any thread.
// What fails is logged to the platform log and gives nil or an empty pointer.
@interface UIImage (SDK)
// An image of scale 1 (one pixel a point) of a snapshot of the bitmap's pixels, which may change or go afterwards;
// nil for an empty pointer and for a bitmap that is not of format 1 with its pixels and a size of at least one
// pixel.
+ (UIImage*)imageWithSdkImage:(std::shared_ptr<const Morva::Map::Image>)image;
// A new bitmap of the image's pixels (format 1): its pixel size is that of its CGImage, the size in points × the
// scale; an empty pointer for an image without pixels.
- (std::shared_ptr<Morva::Map::Image>)sdkImage;
// A new bitmap context of the image's pixel size (RGBA, 8 bits a channel, premultiplied) with memory of its own,
// which the caller releases; null for an image of no pixels.
+ (CGContextRef)newBitmapRGBA8ContextFromImage:(CGImageRef)image;
@end
