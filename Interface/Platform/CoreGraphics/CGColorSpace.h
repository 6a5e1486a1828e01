#pragma once

// CoreGraphics' colour spaces: device RGB, the one space of the bitmap contexts (CoreGraphics/CGBitmapContext.h).
// Reference counted: Create gives the caller one reference, Release drops one.

struct CGColorSpace;
using CGColorSpaceRef = CGColorSpace*;

CGColorSpaceRef CGColorSpaceCreateDeviceRGB();
CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space);
// Null is ignored.
void CGColorSpaceRelease(CGColorSpaceRef space);
