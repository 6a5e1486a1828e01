/*
 * Changes size or length fields in the headers of encoded images and leaves the picture data as it
 * was, so a header can claim dimensions its data does not have. Each function checks that the
 * bytes it relies on are there, throws std::runtime_error if not, and works on a copy of its
 * input.
 */
#include "Support/Samples/ImageFixtures.h"

#include <stdexcept>

#include <png.h>
#include <zlib.h>

namespace MorvaTest
{
namespace
{
void RequireImage(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("image fixture encoder failed: ") + what);
}
}  // namespace

Bytes WithPngHeaderSize(const Bytes& png, uint32_t width, uint32_t height)
{
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), five more fields (5), CRC (4).
    constexpr size_t kType = 12, kWidth = 16, kHeight = 20, kCrc = 29;
    RequireImage(png.size() >= kCrc + 4, "PNG too short");
    Bytes patched = png;
    png_save_uint_32(patched.data() + kWidth, width);
    png_save_uint_32(patched.data() + kHeight, height);
    // The checksum covers the type and the 13 data bytes, 29 - 12 = 17 in all, so it has to be
    // computed after both sizes are written; with the old one a decoder could reject the header
    // before looking at its size.
    png_save_uint_32(patched.data() + kCrc, static_cast<png_uint_32>(crc32(0, patched.data() + kType, kCrc - kType)));
    return patched;
}

Bytes WithJpegHeaderSize(const Bytes& jpeg, uint16_t width, uint16_t height)
{
    // The baseline or progressive frame header: FF C0 or FF C2, Lf (2), P (1), Y (2), X (2), big-endian.
    size_t at = 2;
    // Starts after the two-byte start marker and goes byte by byte. Asking for nine bytes from the
    // marker on keeps the size fields, at 5 to 8, inside the buffer.
    while (at + 9 <= jpeg.size() && !(jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)))
        ++at;
    RequireImage(at + 9 <= jpeg.size(), "a JPEG frame header");
    Bytes patched = jpeg;
    // Height comes before width, high byte first: 600 is written as 0x02, 0x58.
    patched[at + 5] = static_cast<unsigned char>(height >> 8);
    patched[at + 6] = static_cast<unsigned char>(height);
    patched[at + 7] = static_cast<unsigned char>(width >> 8);
    patched[at + 8] = static_cast<unsigned char>(width);
    return patched;
}

Bytes WithJpeg2000Grid(const Bytes& codestream, uint32_t width, uint32_t height, uint32_t tileWidth,
                       uint32_t tileHeight)
{
    // SOC, SIZ, Lsiz, Rsiz, then Xsiz, Ysiz, XOsiz, YOsiz, XTsiz, YTsiz big-endian.
    RequireImage(codestream.size() > 32 && codestream[0] == 0xFF && codestream[1] == 0x4F, "a codestream");
    Bytes patched = codestream;
    const auto put = [&](size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            patched[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
    };
    // The four two-byte fields in front put Xsiz at 8. The image offsets at 16 and 20 stay as they
    // are, and the last byte written is 31, within the size checked above.
    put(8, width);
    put(12, height);
    put(24, tileWidth);
    put(28, tileHeight);
    return patched;
}

Bytes WithJp2ExtendedBox(const Bytes& jp2, uint64_t length)
{
    constexpr size_t kSignatureBox = 12;
    RequireImage(jp2.size() > kSignatureBox && jp2[4] == 'j' && jp2[5] == 'P', "a JP2 file");
    // A box length of 1 says that the real length follows the type as eight bytes, big-endian.
    Bytes box = {0, 0, 0, 1, 'f', 'r', 'e', 'e'};
    for (int shift = 56; shift >= 0; shift -= 8)
        box.push_back(static_cast<unsigned char>(length >> shift));
    Bytes patched = jp2;
    // The box goes in right behind the signature box as a bare 16-byte header: no content is
    // added, whatever length it states.
    patched.insert(patched.begin() + kSignatureBox, box.begin(), box.end());
    return patched;
}
}  // namespace MorvaTest
