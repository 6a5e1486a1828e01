/*
 * Turns PNG bytes into a CGImage and back through libpng. PNG holds straight colours and CGImage
 * premultiplied ones, so decoding multiplies by alpha after reading and encoding divides by it
 * before writing. Pixels pass in and out of images through a bitmap context over a local buffer.
 * Decoding reports libpng's errors by a jump back into ReadRgba, which then returns false.
 */
#include "UIKit/Internal/PngImages.h"

#include "CoreGraphics/CGBitmapContext.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace UIKitImages
{
namespace
{
// The largest picture decoded: 8,192 × 8,192 pixels, 256 MB of them; a larger one is refused, not allocated.
constexpr std::size_t kMaxPixels = std::size_t{1} << 26;

struct ReadCursor
{
    // The offset never exceeds size, so the subtraction in ReadBytes cannot wrap.
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t offset;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count)
{
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    if (count > cursor->size - cursor->offset)
        png_error(png, "truncated");
    std::memcpy(out, cursor->bytes + cursor->offset, count);
    cursor->offset += count;
}

void Fail(png_structp png, png_const_charp)
{
    // libpng requires that its error handler does not return; this lands at the setjmp in
    // ReadRgba.
    std::longjmp(png_jmpbuf(png), 1);
}

void Quiet(png_structp, png_const_charp) {}

// Decodes into pixels (straight RGBA, 8 bits a channel, top row first). Holds no object with a destructor that a
// failure's jump from inside libpng would skip.
bool ReadRgba(png_structp png, png_infop info, ReadCursor& cursor, std::vector<std::uint8_t>& pixels,
              png_uint_32& width, png_uint_32& height)
{
    // Set before any read, as each later libpng call here may jump back to it. The buffer and
    // structs belong to DecodePng, which frees them on either outcome.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &cursor, &ReadBytes);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    // From here to the alpha step, each colour type is brought to four bytes a pixel. A palette
    // picture without transparency goes from an index to red, green and blue, then gains an alpha
    // of 0xFF.
    png_set_strip_16(png);
    png_set_packing(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
    {
        // Scales small grey depths to the full range: the 2-bit value 3 becomes 255.
        png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    else if (!(colourType & PNG_COLOR_MASK_ALPHA))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Checked after the transforms are applied and before allocating: the rows written below must
    // fit width × 4 bytes exactly.
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4 || std::size_t{width} * height > kMaxPixels)
        return false;
    pixels.resize(std::size_t{width} * height * 4);
    // An interlaced picture takes several passes over the same rows, each filling in more pixels,
    // so the buffer is kept between them.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 row = 0; row < height; ++row)
            png_read_row(png, pixels.data() + std::size_t{row} * width * 4, nullptr);
    png_read_end(png, nullptr);
    return true;
}
}  // namespace

CGImageRef DecodePng(const std::uint8_t* bytes, std::size_t size)
{
    if (bytes == nullptr || size < 8 || png_sig_cmp(bytes, 0, 8) != 0)
        return nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, &Quiet);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    ReadCursor cursor{bytes, size, 0};
    std::vector<std::uint8_t> pixels;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    const bool read = info != nullptr && ReadRgba(png, info, cursor, pixels, width, height);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read || width == 0 || height == 0)
        return nullptr;

    // Premultiplies, rounding to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha
    // 255 leaves a colour unchanged.
    for (std::size_t at = 0; at < pixels.size(); at += 4)
        for (int channel = 0; channel < 3; ++channel)
            pixels[at + channel] = static_cast<std::uint8_t>((pixels[at + channel] * pixels[at + 3] + 127) / 255);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context =
        CGBitmapContextCreate(pixels.data(), width, height, 8, std::size_t{width} * 4, space, kCGImageAlphaPremultipliedLast);
    // The snapshot is taken while the context and its borrowed pixels are still alive.
    CGImageRef image = CGBitmapContextCreateImage(context);
    CGContextRelease(context);
    CGColorSpaceRelease(space);
    return image;
}

std::vector<std::uint8_t> EncodePng(CGImageRef image)
{
    const std::size_t width = CGImageGetWidth(image);
    const std::size_t height = CGImageGetHeight(image);
    if (width == 0 || height == 0)
        return {};
    // The image's pixels, through a context that it is drawn into: the one way CoreGraphics hands them out.
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    std::vector<std::uint8_t> pixels(width * height * 4);
    CGContextRef context =
        CGBitmapContextCreate(pixels.data(), width, height, 8, width * 4, space, kCGImageAlphaPremultipliedLast);
    CGContextDrawImage(context, CGRectMake(0, 0, static_cast<CGFloat>(width), static_cast<CGFloat>(height)), image);
    CGContextRelease(context);
    CGColorSpaceRelease(space);
    // Back to straight colours, with alpha 0 kept from dividing. Rounding can lose a step: 100 at
    // alpha 128 gives (25500 + 64) / 128 = 199, where decoding started from 200. The minimum caps
    // a colour that exceeds its alpha.
    for (std::size_t at = 0; at < pixels.size(); at += 4)
    {
        const unsigned alpha = pixels[at + 3];
        for (int channel = 0; channel < 3; ++channel)
            pixels[at + channel] =
                alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (pixels[at + channel] * 255u + alpha / 2) / alpha));
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without a buffer this call just reports the size needed; the second one writes the file and
    // sets size to the bytes used.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr))
        return {};
    std::vector<std::uint8_t> file(size);
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, pixels.data(), 0, nullptr))
        return {};
    file.resize(size);
    return file;
}
}  // namespace UIKitImages
