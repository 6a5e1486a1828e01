/*
 * Decodes a PNG held in memory into a packed buffer of four bytes per pixel, flipped so that the
 * bottom row comes first. Decode creates the libpng structures and DecodeInto runs the read
 * sequence on them; an error, including data that runs out in ReadFromMemory, jumps back to its
 * setjmp through Fail. Decode then takes over or frees the buffer, and reads the size before it
 * destroys the structures.
 */
#include "Library/Source/Compression/Internal/PngDescriptor.h"

#include "Library/Source/Compression/Internal/ImageLimits.h"

#include <cstddef>
#include <cstring>
#include <new>

#include <png.h>

namespace
{
struct MemoryReader
{
    const unsigned char* data;
    size_t size;
    size_t position;
};

void ReadFromMemory(png_structp png, png_bytep target, size_t length)
{
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // png_error does not return, so a short read never reaches the copy.
    if (length > reader->size - reader->position)
        png_error(png, "truncated PNG data");
    std::memcpy(target, reader->data + reader->position, length);
    reader->position += length;
}

[[noreturn]] void Fail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp)
{
}

// Every layout becomes 8-bit blue, green, red, alpha; gamma and colour profiles are left alone so that
// stored values (terrain heights in colour channels, for one) come out as written.
void RequestBgra(png_structp png)
{
    // Palette entries become RGB, grey below 8 bits widens to 8, and a transparency chunk becomes
    // an alpha channel.
    png_set_expand(png);
    // Keeps the high byte of each 16-bit sample: 0x1234 becomes 0x12.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds opaque alpha only where the image has none of its own.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
}

// Runs between setjmp and every longjmp, so it holds nothing that needs a destructor.
unsigned char* DecodeInto(png_structp png, png_infop info, MemoryReader& reader, unsigned char* volatile& pixels)
{
    if (setjmp(png_jmpbuf(png)))
        return nullptr;
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!Library::Detail::ImageLimits::Fits(width, height))
        return nullptr;
    RequestBgra(png);
    // Must come before png_read_update_info. An interlaced image takes 7 passes, any other 1.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const size_t rowBytes = size_t(width) * 4;
    // png_read_row writes as many bytes as libpng computes, so a row of any other length would not
    // match the buffer.
    if (png_get_rowbytes(png, info) != rowBytes)
        return nullptr;
    pixels = new (std::nothrow) unsigned char[rowBytes * height];
    if (!pixels)
        return nullptr;
    for (int pass = 0; pass < passes; ++pass)
    {
        // With 3 rows, file row 0 goes to buffer row 2. Later passes must get the same rows again,
        // as they fill in pixels between those already there.
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, pixels + rowBytes * (height - 1 - y), nullptr);
    }
    // Reads on to the end chunk, so a file cut off after its last row is refused too.
    png_read_end(png, nullptr);
    return pixels;
}
}  // namespace

namespace Library::Detail
{
std::unique_ptr<CLowLzw::IPixmapDescriptor> PngDescriptor::Decode(const void* data, unsigned int size)
{
    if (!data)
        return nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Null when either creation failed; libpng's destroy call accepts a null png.
    if (!info)
    {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    MemoryReader reader{static_cast<const unsigned char*>(data), size, 0};
    unsigned char* volatile pixels = nullptr;
    std::unique_ptr<unsigned char[]> decoded(DecodeInto(png, info, reader, pixels));
    // A jump after the allocation leaves the buffer reachable only through pixels.
    if (!decoded)
        delete[] pixels;
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded)
        return nullptr;
    return std::make_unique<PngDescriptor>(width, height, std::move(decoded));
}

PngDescriptor::PngDescriptor(unsigned int width, unsigned int height, std::unique_ptr<unsigned char[]> pixels)
    : m_uWidth(width), m_uHeight(height), m_pPixels(std::move(pixels))
{
}

void PngDescriptor::GetData(void* target) const
{
    std::memcpy(target, m_pPixels.get(), GetDataSize());
}
}  // namespace Library::Detail
