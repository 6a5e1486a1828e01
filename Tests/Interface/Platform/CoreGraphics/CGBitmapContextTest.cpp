/*
 * Checks bitmap contexts pixel by pixel: which formats are refused, how rows lie in memory, where
 * an image lands, how it is scaled and clipped, and how colours blend. A small owning wrapper
 * creates the contexts and copies their bytes in and out, and images are made by filling such a
 * context and taking a snapshot of it. Expected pictures are written as bytes, four to a pixel in
 * the order red, green, blue, alpha, with the top row first.
 */
#include "CoreGraphics/CGBitmapContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
using Pixels = std::vector<std::uint8_t>;

// A context over pixels of its own, released with the object.
class Context
{
public:
    // The colour space must be declared before the context, as members are initialised in the
    // order of declaration and the context is created from it. A row length of 0 leaves the choice
    // to the context.
    Context(std::size_t width, std::size_t height)
        : m_space(CGColorSpaceCreateDeviceRGB()),
          m_context(CGBitmapContextCreate(nullptr, width, height, 8, 0, m_space, kCGImageAlphaPremultipliedLast))
    {
    }
    ~Context()
    {
        CGContextRelease(m_context);
        CGColorSpaceRelease(m_space);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    CGContextRef Get() const { return m_context; }
    // Copies whole rows, padding included, so comparing with plain pixels works only while rows
    // are tightly packed: a 4 × 4 context gives 4 * 4 * 4 = 64 bytes.
    Pixels Read() const
    {
        const auto* data = static_cast<const std::uint8_t*>(CGBitmapContextGetData(m_context));
        return Pixels(data, data + CGBitmapContextGetBytesPerRow(m_context) * CGBitmapContextGetHeight(m_context));
    }
    // The pixels must not be more than the context holds, since the copy takes its length from
    // them.
    void Write(const Pixels& pixels) { std::memcpy(CGBitmapContextGetData(m_context), pixels.data(), pixels.size()); }

private:
    CGColorSpaceRef m_space;
    CGContextRef m_context;
};

// An image of the pixels given (premultiplied, top row first), which the caller releases.
CGImageRef Image(std::size_t width, std::size_t height, const Pixels& pixels)
{
    // The local context is released on return, so the image has to stay valid without it.
    Context context(width, height);
    context.Write(pixels);
    return CGBitmapContextCreateImage(context.Get());
}

// Four pixels, red and green over blue and white, all opaque.
//   R G
//   B W
const Pixels kSquare{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};

TEST(CGBitmapContextTest, RefusesWhatItCannotHold)
{
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    struct Case
    {
        const char* what;
        std::size_t width, height, bitsPerComponent, bytesPerRow;
        CGColorSpaceRef space;
        CGBitmapInfo info;
    };
    // Each case departs in one point from a request that would be accepted. In the last, a row of
    // 4 pixels needs 16 bytes and gets 15.
    const Case cases[] = {
        {"16 bits a channel", 4, 4, 16, 0, space, kCGImageAlphaPremultipliedLast},
        {"alpha not premultiplied", 4, 4, 8, 0, space, kCGImageAlphaLast},
        {"alpha first", 4, 4, 8, 0, space, kCGImageAlphaPremultipliedFirst},
        {"no colour space", 4, 4, 8, 0, nullptr, kCGImageAlphaPremultipliedLast},
        {"no width", 0, 4, 8, 0, space, kCGImageAlphaPremultipliedLast},
        {"no height", 4, 0, 8, 0, space, kCGImageAlphaPremultipliedLast},
        {"rows shorter than the width", 4, 4, 8, 15, space, kCGImageAlphaPremultipliedLast},
    };
    for (const Case& refused : cases)
    {
        SCOPED_TRACE(refused.what);
        EXPECT_EQ(nullptr, CGBitmapContextCreate(nullptr, refused.width, refused.height, refused.bitsPerComponent,
                                                 refused.bytesPerRow, refused.space, refused.info));
    }
    CGContextRef made = CGBitmapContextCreate(nullptr, 3, 2, 8, 0, space, kCGImageAlphaPremultipliedLast);
    CGColorSpaceRelease(space);  // the context keeps its own reference
    ASSERT_NE(nullptr, made);
    // Three pixels of 4 bytes make a row of 12, and two rows make the 24 bytes that must all start
    // as zero, which is transparent black.
    EXPECT_EQ(12u, CGBitmapContextGetBytesPerRow(made));
    const auto* pixels = static_cast<const std::uint8_t*>(CGBitmapContextGetData(made));
    EXPECT_EQ(Pixels(24, 0), Pixels(pixels, pixels + 24));
    CGContextRelease(made);
}

TEST(CGBitmapContextTest, DrawsOverTheCallersMemoryTopRowFirst)
{
    // The last row needs no padding after it, so 16 + 8 = 24 bytes are enough for two rows. The
    // fill value 0x55 shows up any write into the gap between them.
    Pixels memory(2 * 4 * 2 + 8, 0x55);  // rows of 16 bytes: 8 of pixels, 8 left alone
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context = CGBitmapContextCreate(memory.data(), 2, 2, 8, 16, space, kCGImageAlphaPremultipliedLast);
    CGImageRef square = Image(2, 2, kSquare);
    CGContextDrawImage(context, CGRectMake(0, 0, 2, 2), square);
    EXPECT_EQ(Pixels(kSquare.begin(), kSquare.begin() + 8), Pixels(memory.begin(), memory.begin() + 8));
    EXPECT_EQ(Pixels(8, 0x55), Pixels(memory.begin() + 8, memory.begin() + 16));
    EXPECT_EQ(Pixels(kSquare.begin() + 8, kSquare.end()), Pixels(memory.begin() + 16, memory.begin() + 24));
    CGImageRelease(square);
    CGContextRelease(context);
    CGColorSpaceRelease(space);
}

// y counts up from the bottom: the square drawn at (0, 2) of a 4 × 4 context lies in its top rows, and drawn over
// 4 × 4 it takes each of its pixels four times.
TEST(CGBitmapContextTest, PlacesAndScalesInTheContextsCoordinates)
{
    CGImageRef square = Image(2, 2, kSquare);
    const std::uint8_t R[] = {255, 0, 0, 255}, G[] = {0, 255, 0, 255}, B[] = {0, 0, 255, 255},
                       W[] = {255, 255, 255, 255}, O[] = {0, 0, 0, 0};
    // Joins single pixels into the bytes of a picture, so that expectations read like the picture
    // itself.
    const auto picture = [](std::initializer_list<const std::uint8_t*> pixels)
    {
        Pixels bytes;
        for (const std::uint8_t* pixel : pixels)
            bytes.insert(bytes.end(), pixel, pixel + 4);
        return bytes;
    };

    // The rectangle covers y from 2 to 4, the upper half, and x from 0 to 2, the left half.
    Context placed(4, 4);
    CGContextDrawImage(placed.Get(), CGRectMake(0, 2, 2, 2), square);
    EXPECT_EQ(picture({R, G, O, O, B, W, O, O, O, O, O, O, O, O, O, O}), placed.Read());

    Context scaled(4, 4);
    CGContextDrawImage(scaled.Get(), CGRectMake(0, 0, 4, 4), square);
    EXPECT_EQ(picture({R, R, G, G, R, R, G, G, B, B, W, W, B, B, W, W}), scaled.Read());

    // The rectangle spans x from -1 to 1 and y from 1 to 3, so only its lower right quarter falls
    // on the context, in the top left pixel. That quarter of the square is white.
    Context clipped(2, 2);
    CGContextDrawImage(clipped.Get(), CGRectMake(-1, 1, 2, 2), square);
    EXPECT_EQ(picture({W, O, O, O}), clipped.Read());
    // A huge height, a height that is no number and a missing image: no pixels are compared
    // afterwards, the calls only have to return.
    CGContextDrawImage(clipped.Get(), CGRectMake(0, 0, 2, 1e300), square);
    CGContextDrawImage(clipped.Get(), CGRectMake(0, 0, 2, std::numeric_limits<CGFloat>::quiet_NaN()), square);
    CGContextDrawImage(clipped.Get(), CGRectMake(0, 0, 2, 2), nullptr);
    CGImageRelease(square);
}

TEST(CGBitmapContextTest, ComposesSourceOverAndSnapshotsStayAsTheyWere)
{
    // Half-transparent red (premultiplied) over opaque blue.
    CGImageRef red = Image(1, 1, {128, 0, 0, 128});
    Context context(1, 1);
    context.Write({0, 0, 255, 255});
    CGImageRef before = CGBitmapContextCreateImage(context.Get());
    CGContextDrawImage(context.Get(), CGRectMake(0, 0, 1, 1), red);
    // Source over with premultiplied colour adds the target scaled by what the source's alpha
    // leaves: blue is 255 * (255 - 128) / 255 = 127, and alpha is 128 + 127 = 255.
    EXPECT_EQ((Pixels{128, 0, 127, 255}), context.Read());

    // The snapshot was taken before red was drawn, so drawing it elsewhere must still give the
    // plain blue.
    Context copy(1, 1);
    CGContextDrawImage(copy.Get(), CGRectMake(0, 0, 1, 1), before);
    EXPECT_EQ((Pixels{0, 0, 255, 255}), copy.Read());
    EXPECT_EQ(1u, CGImageGetWidth(before));
    EXPECT_EQ(4u, CGImageGetBytesPerRow(before));
    // A null image is allowed here and has no width.
    EXPECT_EQ(0u, CGImageGetWidth(nullptr));
    CGImageRelease(before);
    CGImageRelease(red);
}
}  // namespace
