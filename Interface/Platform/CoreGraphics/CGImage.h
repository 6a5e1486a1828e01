#pragma once

// CoreGraphics' images: immutable pixels, 8 bits a channel red, green, blue, alpha, colours premultiplied by alpha,
// top row first. Made by CGBitmapContextCreateImage (CoreGraphics/CGBitmapContext.h); reference counted, Release
// drops one reference.

#include <cstddef>
#include <cstdint>

struct CGImage;
using CGImageRef = CGImage*;

// 0 for null.
std::size_t CGImageGetWidth(CGImageRef image);
std::size_t CGImageGetHeight(CGImageRef image);
std::size_t CGImageGetBytesPerRow(CGImageRef image);

CGImageRef CGImageRetain(CGImageRef image);
// Null is ignored.
void CGImageRelease(CGImageRef image);
