/*
 * Decodes a JPEG held in memory into one tightly packed buffer and keeps that buffer for copying
 * out. Decode installs the error handlers, then DecodeInto makes the libjpeg calls that can fail;
 * a fatal error or one of the chosen warnings jumps back to its setjmp and turns into a null
 * result. Decode then releases a half-filled buffer, destroys the libjpeg state on success and
 * failure alike, and wraps the pixels.
 */
#include "Library/Source/Compression/Internal/JpegDescriptor.h"

#include "Library/Source/Compression/Internal/ImageLimits.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>

// jpeglib.h first: the message codes in jerror.h depend on its configuration.
#include <jpeglib.h>

#include <jerror.h>

namespace
{
struct ErrorManager
{
    // Must stay the first member: Fail casts the jpeg_error_mgr pointer that libjpeg holds back to
    // the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// libjpeg goes on past damaged data, inventing what is missing; such an image is refused instead.
void OnMessage(j_common_ptr info, int level)
{
    // Levels from 0 up are trace messages; warnings about damaged data arrive as -1.
    if (level >= 0)
        return;
    switch (info->err->msg_code)
    {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_EXTRANEOUS_DATA:
        Fail(info);
    default:
        break;
    }
}

// Runs between setjmp and every longjmp, so it holds nothing that needs a destructor.
unsigned char* DecodeInto(jpeg_decompress_struct& info, ErrorManager& errors, const void* data, unsigned int size,
                          unsigned char* volatile& pixels)
{
    if (setjmp(errors.jump))
        return nullptr;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, static_cast<const unsigned char*>(data), size);
    jpeg_read_header(&info, TRUE);
    // Before libjpeg allocates for the image: a progressive one takes memory for all of it.
    if (!Library::Detail::ImageLimits::Fits(info.image_width, info.image_height))
        return nullptr;
    // A colour space that libjpeg cannot convert to RGB ends in Fail.
    info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info);

    // Rows have no padding: 100 RGB pixels take 300 bytes. The pixel limit keeps the total far
    // below 32 bits, which GetDataSize relies on.
    const size_t rowBytes = size_t(info.output_width) * info.output_components;
    pixels = new (std::nothrow) unsigned char[rowBytes * info.output_height];
    if (!pixels)
        return nullptr;
    while (info.output_scanline < info.output_height)
    {
        // jpeg_read_scanlines advances output_scanline, so the row address is worked out anew each
        // time.
        JSAMPROW row = pixels + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return pixels;
}
}  // namespace

namespace Library::Detail
{
std::unique_ptr<CLowLzw::IPixmapDescriptor> JpegDescriptor::Decode(const void* data, unsigned int size)
{
    if (!data || size == 0)
        return nullptr;
    // Zeroed so that the output fields read after decoding are defined even when it stops before
    // libjpeg sets them.
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = Fail;
    errors.base.emit_message = OnMessage;

    unsigned char* volatile pixels = nullptr;
    std::unique_ptr<unsigned char[]> decoded(DecodeInto(info, errors, data, size, pixels));
    // After a jump in mid-image only this variable still knows the buffer, and it is volatile to
    // keep its value across the jump. On success decoded owns the same pointer, so it must not be
    // deleted here.
    if (!decoded)
        delete[] pixels;
    const unsigned int width = info.output_width;
    const unsigned int height = info.output_height;
    const unsigned int bpp = 8u * info.output_components;
    jpeg_destroy_decompress(&info);
    if (!decoded)
        return nullptr;
    return std::make_unique<JpegDescriptor>(width, height, bpp, std::move(decoded));
}

JpegDescriptor::JpegDescriptor(unsigned int width, unsigned int height, unsigned int bpp,
                               std::unique_ptr<unsigned char[]> pixels)
    : m_uWidth(width), m_uHeight(height), m_uBpp(bpp), m_pPixels(std::move(pixels))
{
}

unsigned int JpegDescriptor::GetDataSize() const
{
    return m_uBpp / 8 * m_uWidth * m_uHeight;
}

void JpegDescriptor::GetData(void* target) const
{
    std::memcpy(target, m_pPixels.get(), GetDataSize());
}
}  // namespace Library::Detail
