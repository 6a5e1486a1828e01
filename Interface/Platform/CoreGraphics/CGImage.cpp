/*
 * Answers an image's measures and counts the references of images and colour spaces, deleting each
 * object with its last reference. Retain passes null through.
 */
#include "CoreGraphics/CGImage.h"

#include "CoreGraphics/Internal/CGObjects.h"

std::size_t CGImageGetWidth(CGImageRef image)
{
    return image != nullptr ? image->width : 0;
}

std::size_t CGImageGetHeight(CGImageRef image)
{
    return image != nullptr ? image->height : 0;
}

std::size_t CGImageGetBytesPerRow(CGImageRef image)
{
    // Rows are packed, four bytes a pixel: an image 20 wide has rows of 80 bytes.
    return image != nullptr ? image->width * 4 : 0;
}

CGImageRef CGImageRetain(CGImageRef image)
{
    return CoreGraphicsObjects::Retain(image);
}

void CGImageRelease(CGImageRef image)
{
    if (CoreGraphicsObjects::ReleaseLast(image))
        delete image;
}

CGColorSpaceRef CGColorSpaceCreateDeviceRGB()
{
    return new CGColorSpace;
}

CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space)
{
    return CoreGraphicsObjects::Retain(space);
}

void CGColorSpaceRelease(CGColorSpaceRef space)
{
    if (CoreGraphicsObjects::ReleaseLast(space))
        delete space;
}
