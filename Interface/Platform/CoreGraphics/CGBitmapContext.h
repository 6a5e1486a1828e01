#pragma once

// CoreGraphics' bitmap contexts, as far as the conversions of images use them: RGBA, 8 bits a channel, colours
// premultiplied by alpha (kCGImageAlphaPremultipliedLast), rows from the top of the picture, over memory of the
// caller's or of the context's own (zeroed). Drawing an image copies its pixels over the rectangle's, composed
// source over; the rectangle is in the context's own coordinates, which count y up from the bottom row, as
// CoreGraphics does, so that an image drawn over (0, 0, width, height) lies top row first in memory.
//
//   CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
//   CGContextRef context = CGBitmapContextCreate(nullptr, 20, 20, 8, 80, space, kCGImageAlphaPremultipliedLast);
//   CGContextDrawImage(context, CGRectMake(0, 0, 20, 20), image);
//   CGImageRef snapshot = CGBitmapContextCreateImage(context);   // later drawing leaves it as it is
//   CGContextRelease(context);
//   CGColorSpaceRelease(space);

#include "CoreGraphics/CGColorSpace.h"
#include "CoreGraphics/CGGeometry.h"
#include "CoreGraphics/CGImage.h"

#include <cstddef>
#include <cstdint>

using CGBitmapInfo = std::uint32_t;
enum CGImageAlphaInfo : std::uint32_t
{
    kCGImageAlphaNone = 0,
    kCGImageAlphaPremultipliedLast = 1,
    kCGImageAlphaPremultipliedFirst = 2,
    kCGImageAlphaLast = 3,
    kCGImageAlphaFirst = 4,
};
inline constexpr CGBitmapInfo kCGBitmapByteOrderDefault = 0;

struct CGContext;
using CGContextRef = CGContext*;

// Null unless bitsPerComponent is 8, bitmapInfo kCGImageAlphaPremultipliedLast (byte order default), space is a
// colour space, width and height are not zero and bytesPerRow holds a row (0: width × 4). Over data when given, which
// must outlive the context; else over memory of its own.
CGContextRef CGBitmapContextCreate(void* data, std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                                   std::size_t bytesPerRow, CGColorSpaceRef space, CGBitmapInfo bitmapInfo);
// 0 or null for null.
void* CGBitmapContextGetData(CGContextRef context);
std::size_t CGBitmapContextGetWidth(CGContextRef context);
std::size_t CGBitmapContextGetHeight(CGContextRef context);
std::size_t CGBitmapContextGetBytesPerRow(CGContextRef context);
// A snapshot of the context's pixels; the caller owns its reference.
CGImageRef CGBitmapContextCreateImage(CGContextRef context);

// Draws image scaled (nearest pixel) over rect, clipped to the context; a null image or context draws nothing.
void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image);

CGContextRef CGContextRetain(CGContextRef context);
// Null is ignored.
void CGContextRelease(CGContextRef context);
