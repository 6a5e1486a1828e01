/*
 * Draws images into plain memory with four bytes per pixel, colours premultiplied and alpha last.
 * A context works on the caller's buffer or on a zeroed one of its own, and its rows may be longer
 * than their pixels. Images taken from it are tightly packed copies, which can be drawn into a
 * context again, scaled to the nearest pixel and blended over what is there. Contexts are counted
 * by reference and hold their colour space until the last release.
 */
#include "CoreGraphics/CGBitmapContext.h"

#include "CoreGraphics/Internal/CGObjects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The rows or columns [first, last) that a rectangle's two edges cover, the nearest pixel edges; far edges are held
// at a distance that keeps the scaling's products in range, and an edge that is no number covers nothing.
struct Span
{
    long first;
    long last;
};

// Halves round away from zero: edges at 1.5 and 2.4 both become 2, an empty span that draws
// nothing.
Span PixelSpan(CGFloat from, CGFloat to)
{
    constexpr CGFloat far = 1 << 30;
    if (!std::isfinite(from) || !std::isfinite(to))
        return {0, 0};
    return {std::lround(std::clamp(from, -far, far)), std::lround(std::clamp(to, -far, far))};
}

// Source over destination, both premultiplied.
std::uint8_t Over(std::uint8_t source, std::uint8_t destination, std::uint8_t sourceAlpha)
{
    // Adding 127 rounds the division to the nearest value. Source 100 with alpha 128 over 200
    // gives 100 + (25400 + 127) / 255 = 200. The sum fits a byte as long as no colour exceeds its
    // alpha, which premultiplied pixels guarantee.
    return static_cast<std::uint8_t>(source + (destination * (255 - sourceAlpha) + 127) / 255);
}
}  // namespace

CGContextRef CGBitmapContextCreate(void* data, std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                                   std::size_t bytesPerRow, CGColorSpaceRef space, CGBitmapInfo bitmapInfo)
{
    // Zero asks for tight rows, and must be replaced before the check below, which would reject it
    // as too short.
    if (bytesPerRow == 0)
        bytesPerRow = width * 4;
    if (bitsPerComponent != 8 || bitmapInfo != kCGImageAlphaPremultipliedLast || space == nullptr || width == 0 ||
        height == 0 || bytesPerRow < width * 4)
        return nullptr;
    auto* context = new CGContext;
    context->width = width;
    context->height = height;
    context->bytesPerRow = bytesPerRow;
    if (data != nullptr)
    {
        // The buffer stays the caller's: it must hold bytesPerRow * height bytes and outlive the
        // context.
        context->pixels = static_cast<std::uint8_t*>(data);
    }
    else
    {
        context->ownPixels.assign(bytesPerRow * height, 0);
        context->pixels = context->ownPixels.data();
    }
    context->space = CGColorSpaceRetain(space);
    return context;
}

void* CGBitmapContextGetData(CGContextRef context)
{
    return context != nullptr ? context->pixels : nullptr;
}

std::size_t CGBitmapContextGetWidth(CGContextRef context)
{
    return context != nullptr ? context->width : 0;
}

std::size_t CGBitmapContextGetHeight(CGContextRef context)
{
    return context != nullptr ? context->height : 0;
}

std::size_t CGBitmapContextGetBytesPerRow(CGContextRef context)
{
    return context != nullptr ? context->bytesPerRow : 0;
}

CGImageRef CGBitmapContextCreateImage(CGContextRef context)
{
    if (context == nullptr)
        return nullptr;
    auto* image = new CGImage;
    image->width = context->width;
    image->height = context->height;
    const std::size_t rowBytes = context->width * 4;
    image->pixels.resize(rowBytes * context->height);
    // Copied row by row to drop the padding: with width 3 and 16 bytes per row, row 2 moves from
    // byte 32 to byte 24.
    for (std::size_t row = 0; row < context->height; ++row)
        std::memcpy(image->pixels.data() + row * rowBytes, context->pixels + row * context->bytesPerRow, rowBytes);
    return image;
}

void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image)
{
    if (context == nullptr || image == nullptr || image->width == 0 || image->height == 0)
        return;
    // y counts up from the bottom row, and memory holds the top row first.
    const auto height = static_cast<CGFloat>(context->height);
    const Span columns = PixelSpan(CGRectGetMinX(rect), CGRectGetMaxX(rect));
    // The flip swaps the edges: in a context 100 high, y from 10 to 30 covers rows 70 to 90.
    const Span rows = PixelSpan(height - CGRectGetMaxY(rect), height - CGRectGetMinY(rect));
    const long spanWidth = columns.last - columns.first;
    const long spanHeight = rows.last - rows.first;
    if (spanWidth <= 0 || spanHeight <= 0)
        return;
    // Only the loops are clipped to the context. The source position still counts from the
    // unclipped edge, so an image that is partly outside is cut off and not squeezed.
    for (long row = std::max(rows.first, 0L); row < std::min(rows.last, static_cast<long>(context->height)); ++row)
    {
        // Two image rows over a span of four give 0, 0, 1, 1. The result stays below the image's
        // height because the row lies inside the span.
        const auto sourceRow = static_cast<std::size_t>((row - rows.first) * static_cast<long>(image->height) / spanHeight);
        std::uint8_t* destination = context->pixels + static_cast<std::size_t>(row) * context->bytesPerRow;
        for (long column = std::max(columns.first, 0L);
             column < std::min(columns.last, static_cast<long>(context->width)); ++column)
        {
            const auto sourceColumn =
                static_cast<std::size_t>((column - columns.first) * static_cast<long>(image->width) / spanWidth);
            const std::uint8_t* source = image->pixels.data() + (sourceRow * image->width + sourceColumn) * 4;
            std::uint8_t* pixel = destination + static_cast<std::size_t>(column) * 4;
            for (int channel = 0; channel < 4; ++channel)
                pixel[channel] = Over(source[channel], pixel[channel], source[3]);
        }
    }
}

CGContextRef CGContextRetain(CGContextRef context)
{
    return CoreGraphicsObjects::Retain(context);
}

void CGContextRelease(CGContextRef context)
{
    if (!CoreGraphicsObjects::ReleaseLast(context))
        return;
    // The space is read from the context, so it is released before the delete.
    CGColorSpaceRelease(context->space);
    delete context;
}
