/*
 * Turns image files held in memory into pixmaps and writes pixmaps out as BMP files.
 * LowGrxLoadBitmap picks a decoder by the first bytes: BMP is parsed here field by field, while
 * the other formats are unpacked by CLowLzw and pass through FromDescriptor, which spreads their
 * packed rows to the pixmap's pitch. Pixmaps are allocated in LowGrxCreatePixmap as three blocks
 * (the structure, its header and its pixels), so a path that gives up after that call must free
 * all three. A load that fails returns null, and the BMP and general loaders can also tell the
 * reason.
 */
#include "Renderer/Source/3D/Grx/LowGrxBitmap.h"

#include "Library/Source/Compression/CLowLzw.h"
#include "PAL/Filesystem/CLowIO.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Renderer
{
namespace
{
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
// 14 + 40 = 54 bytes. This is also the smallest BMP that LowGrxLoadBmp accepts and the size of the
// header block that LowGrxSavePixmap writes.
constexpr uint32_t kPaletteOffset = kFileHeaderSize + kInfoHeaderSize;

// Copied bytewise because BMP fields such as the one at offset 10 are not aligned to 4. The value
// comes out in the host's byte order, which matches the file on a little-endian machine. The
// caller must have checked that the bytes exist.
uint32_t U32(const unsigned char* data, size_t offset)
{
    uint32_t value = 0;
    std::memcpy(&value, data + offset, 4);
    return value;
}

uint16_t U16(const unsigned char* data, size_t offset)
{
    uint16_t value = 0;
    std::memcpy(&value, data + offset, 2);
    return value;
}

void Put32(unsigned char* data, size_t offset, uint32_t value)
{
    std::memcpy(data + offset, &value, 4);
}

void Put16(unsigned char* data, size_t offset, uint16_t value)
{
    std::memcpy(data + offset, &value, 2);
}

// The 40-byte bitmap information header of a pixmap, or of a file.
void WriteInfoHeader(unsigned char* out, uint32_t width, int32_t height, uint16_t bits, uint32_t imageSize,
                     uint32_t resolution)
{
    // The zeroes matter: compression at offset 16 and the colour counts at 32 and 36 are not
    // written below, and 0 there means uncompressed with a full palette.
    std::memset(out, 0, kInfoHeaderSize);
    Put32(out, 0, kInfoHeaderSize);
    Put32(out, 4, width);
    Put32(out, 8, static_cast<uint32_t>(height));
    // The number of colour planes, which is 1 in every BMP.
    Put16(out, 12, 1);
    Put16(out, 14, bits);
    Put32(out, 20, imageSize);
    Put32(out, 24, resolution);
    Put32(out, 28, resolution);
}

// Takes over the decoder's image and gives a pixmap the caller owns, or null for a missing or
// empty image, a depth or side that LowGrxCreatePixmap refuses, or a data size that does not fit
// the dimensions.
PAL::Graphics::HPIXMAP__* FromDescriptor(std::unique_ptr<CLowLzw::IPixmapDescriptor> image)
{
    if (!image || image->GetWidth() == 0 || image->GetHeight() == 0)
        return nullptr;
    uint32_t size = 0;
    PAL::Graphics::HPIXMAP__* pixmap = LowGrxCreatePixmap(image->GetWidth(), image->GetHeight(),
                                                          static_cast<int>(image->GetBpp()),
                                                          static_cast<int>(image->GetHeight()), &size);
    if (pixmap == nullptr)
        return nullptr;
    // The decoder writes packed rows; the pixmap's rows are padded to 4 bytes. Rows are moved to their pitch, and
    // a decoder that would write more than the pixmap holds gives nothing.
    const uint32_t packedRow = image->GetWidth() * (image->GetBpp() / 8);
    // For 5x2 pixels of 24 bits a packed row has 15 bytes, so the decoder must announce exactly
    // 30, while the pixmap holds 2 * 16 = 32.
    if (image->GetDataSize() != uint64_t{packedRow} * image->GetHeight())
    {
        delete[] pixmap->pPixels;
        delete[] pixmap->pHeader;
        delete pixmap;
        return nullptr;
    }
    // Decoding goes to a separate buffer because the two layouts differ: in the 5x2 example the
    // second row starts at byte 15 here and at byte 16 in the pixmap. The padding bytes keep the
    // zeroes they were allocated with.
    std::vector<unsigned char> packed(image->GetDataSize());
    image->GetData(packed.data());
    for (uint32_t row = 0; row < pixmap->dwHeight; ++row)
        std::memcpy(pixmap->pPixels + uint64_t{row} * pixmap->dwBytesPerRow, packed.data() + uint64_t{row} * packedRow,
                    packedRow);
    return pixmap;
}
// Null, with the reason when one is asked for.
PAL::Graphics::HPIXMAP__* Refused(std::string* refusal, const std::string& reason)
{
    if (refusal != nullptr)
        *refusal = reason;
    return nullptr;
}

// A pixmap's rows run from the bottom, as a BMP's do.
void ReverseRows(PAL::Graphics::HPIXMAP__& pixmap)
{
    unsigned char* pixels = pixmap.pPixels;
    const uint64_t pitch = pixmap.dwBytesPerRow;
    // Only half the rows are visited, as each step swaps a pair. With 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (uint64_t row = 0; row < pixmap.dwHeight / 2; ++row)
        std::swap_ranges(pixels + row * pitch, pixels + (row + 1) * pitch,
                         pixels + (pixmap.dwHeight - 1 - row) * pitch);
}
}  // namespace

// Gives a zeroed pixmap that the caller must release. headerHeight goes only into the information
// header, while the height parameter sets the number of rows. Sides of 0 are not refused here; the
// loaders in this file check for them before calling.
PAL::Graphics::HPIXMAP__* LowGrxCreatePixmap(uint32_t width, uint32_t height, int bitsPerPixel, int headerHeight,
                                             uint32_t* size)
{
    if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return nullptr;
    // This limit keeps the 32-bit sizes below from wrapping: the largest block is 16384 * 4 *
    // 16384 = 1073741824 bytes.
    if (width > kMaxBitmapSide || height > kMaxBitmapSide)
        return nullptr;
    auto* pixmap = new PAL::Graphics::HPIXMAP__;
    pixmap->dwWidth = width;
    pixmap->dwHeight = height;
    pixmap->dwBitsPerPixel = static_cast<uint32_t>(bitsPerPixel);
    // Rounded up to a multiple of 4, as BMP rows are: 5 pixels of 24 bits take 15 bytes, and (15 +
    // 3) / 4 * 4 = 16.
    pixmap->dwBytesPerRow = (static_cast<uint32_t>(bitsPerPixel) / 8 * width + 3) / 4 * 4;
    // At 8 bits the header block has room for 256 palette entries of 4 bytes behind the
    // information header. The palette pointer points into this block, so it must not be freed by
    // itself.
    const uint32_t headerBytes = bitsPerPixel == 8 ? kInfoHeaderSize + 1024 : kInfoHeaderSize + 4;
    pixmap->pHeader = new unsigned char[headerBytes]();
    if (bitsPerPixel == 8)
        pixmap->pPalette = reinterpret_cast<uint32_t*>(pixmap->pHeader + kInfoHeaderSize);
    const uint32_t pixelBytes = pixmap->dwBytesPerRow * height;
    pixmap->pPixels = new unsigned char[pixelBytes]();
    // The image size is left at 0, which the format allows for uncompressed pixels.
    WriteInfoHeader(pixmap->pHeader, width, headerHeight, static_cast<uint16_t>(bitsPerPixel), 0, 11811);
    if (size != nullptr)
        *size = pixelBytes;
    return pixmap;
}

// Every header field is checked before it is used for a size or an offset. The pixmap is made
// before the pixel block is checked, because its padded size is what the file must hold.
PAL::Graphics::HPIXMAP__* LowGrxLoadBmp(const unsigned char* data, unsigned int size, std::string* refusal)
{
    // With 54 bytes present all the header reads below are in range; the last one ends at byte 50.
    if (data == nullptr || size < kPaletteOffset || U16(data, 0) != 0x4D42)
        return Refused(refusal, "a BMP header cut short: " + std::to_string(size) + " bytes");
    const uint32_t fileSize = U32(data, 2);
    const uint32_t dataOffset = U32(data, 10);
    const int32_t width = static_cast<int32_t>(U32(data, 18));
    const int32_t signedHeight = static_cast<int32_t>(U32(data, 22));
    const uint16_t bits = U16(data, 28);
    const uint32_t compression = U32(data, 30);
    const uint32_t coloursUsed = U32(data, 46);
    if (bits != 8 && bits != 24 && bits != 32)
        return Refused(refusal, "a BMP of " + std::to_string(bits) + " bits per pixel: 8, 24 or 32 are read");
    if (compression != 0)
        return Refused(refusal, "a compressed BMP (compression " + std::to_string(compression) + ")");
    // Negated in 64 bits, since the lowest 32-bit value has no positive counterpart: a height of
    // -2 becomes 2, and -2147483648 becomes 2147483648, which the side check then refuses.
    const uint64_t height =
        signedHeight < 0 ? uint64_t{0} - static_cast<int64_t>(signedHeight) : uint64_t(signedHeight);
    if (width <= 0 || height == 0 || width > int32_t{kMaxBitmapSide} || height > kMaxBitmapSide)
        return Refused(refusal, "a BMP of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " pixels: sides of 1 to " + std::to_string(kMaxBitmapSide) + " are read");
    uint32_t pixelSize = 0;
    PAL::Graphics::HPIXMAP__* pixmap = LowGrxCreatePixmap(static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                                                          bits, static_cast<int>(height), &pixelSize);
    if (pixmap == nullptr)
        return Refused(refusal, "a BMP whose pixmap cannot be made");
    if (bits < 24 && pixmap->pPalette != nullptr)
    {
        // A count of 0 means the full palette, 256 entries at 8 bits. A larger count is cut to
        // 256, the room in the pixmap's header block; entries the file does not hold stay black.
        uint32_t entries = coloursUsed != 0 ? coloursUsed : (1u << bits);
        entries = std::min<uint32_t>(entries, 256);
        // The palette follows the 40-byte information header; only entries inside the data are read.
        for (uint32_t i = 0; i < entries && kPaletteOffset + 4 * uint64_t{i} + 4 <= size; ++i)
            pixmap->pPalette[i] = U32(data, kPaletteOffset + 4 * i) & 0x00FFFFFFu;
    }
    // The pixel block must lie whole inside the header's file size and the bytes given: a cut file would be drawn
    // with black rows.
    const uint64_t available = std::min<uint64_t>(fileSize, size);
    // Added in 64 bits so that a huge offset cannot wrap past the check. A 2x2 image of 24 bits
    // has rows of 8 bytes and 16 bytes of pixels, so with an offset of 54 at least 70 bytes must
    // be there.
    if (available < uint64_t{dataOffset} + pixelSize)
    {
        delete[] pixmap->pPixels;
        delete[] pixmap->pHeader;
        delete pixmap;
        return Refused(refusal, "a BMP cut short: its pixels take bytes " + std::to_string(dataOffset) + " to " +
                                    std::to_string(uint64_t{dataOffset} + pixelSize) + ", the file has " +
                                    std::to_string(available));
    }
    // One copy is enough, because the file's rows are padded to 4 bytes just like the pixmap's.
    std::memcpy(pixmap->pPixels, data + dataOffset, pixelSize);
    // A negative height: the top row comes first.
    if (signedHeight < 0)
        ReverseRows(*pixmap);
    return pixmap;
}

// Rows and channels are kept as the decoder gives them, without the reordering that JPEG needs.
PAL::Graphics::HPIXMAP__* LowGrxLoadPng(const unsigned char* data, unsigned int size)
{
    return FromDescriptor(CLowLzw::PngUncompress(data, size));
}

PAL::Graphics::HPIXMAP__* LowGrxLoadJpeg(const unsigned char* data, unsigned int size)
{
    // The decoder gives the top row first and red first; a pixmap's rows run from the bottom and its pixels are
    // blue first, and a grey one reads its greys through the palette.
    PAL::Graphics::HPIXMAP__* pixmap = FromDescriptor(CLowLzw::JpegUncompress(data, size));
    if (pixmap == nullptr)
        return nullptr;
    ReverseRows(*pixmap);
    if (pixmap->dwBitsPerPixel == 24)
    {
        for (uint32_t row = 0; row < pixmap->dwHeight; ++row)
        {
            // Each row starts again from the pitch, so the padding at its end is never taken for a
            // pixel.
            unsigned char* pixel = pixmap->pPixels + uint64_t{row} * pixmap->dwBytesPerRow;
            for (uint32_t x = 0; x < pixmap->dwWidth; ++x, pixel += 3)
                std::swap(pixel[0], pixel[2]);
        }
    }
    else if (pixmap->pPalette != nullptr)
    {
        // Grey 128 becomes 0x00808080, the same value in all three channels.
        for (uint32_t grey = 0; grey < 256; ++grey)
            pixmap->pPalette[grey] = grey * 0x010101u;
    }
    return pixmap;
}

PAL::Graphics::HPIXMAP__* LowGrxLoadJpeg2000(const unsigned char* data, unsigned int size)
{
    return FromDescriptor(CLowLzw::Jpeg2000Uncompress(data, size));
}

// The order of the tests does not matter, since the signatures differ in their first byte. Passing
// a test only selects the decoder, which may still refuse the data. The refusal text is written on
// failure only.
PAL::Graphics::HPIXMAP__* LowGrxLoadBitmap(const unsigned char* data, unsigned int size, std::string* refusal)
{
    static const unsigned char kJp2Signature[12] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50,
                                                    0x20, 0x20, 0x0D, 0x0A, 0x87, 0x0A};
    static const unsigned char kJ2kCodestream[4] = {0xFF, 0x4F, 0xFF, 0x51};
    if (data == nullptr || size == 0)
        return Refused(refusal, "no bytes");
    // These decoders report no reason of their own, so a general one is given; LowGrxLoadBmp fills
    // in the refusal itself.
    const auto decoded = [refusal](PAL::Graphics::HPIXMAP__* pixmap, const char* kind)
    { return pixmap != nullptr ? pixmap : Refused(refusal, std::string(kind) + " data that cannot be decoded"); };
    if (size >= 4 && data[0] == 0x89 && std::memcmp(data + 1, "PNG", 3) == 0)
        return decoded(LowGrxLoadPng(data, size), "PNG");
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8)
        return decoded(LowGrxLoadJpeg(data, size), "JPEG");
    if (size >= 2 && data[0] == 'B' && data[1] == 'M')
        return LowGrxLoadBmp(data, size, refusal);
    if ((size >= 13 && std::memcmp(data, kJp2Signature, sizeof(kJp2Signature)) == 0) ||
        (size >= 5 && std::memcmp(data, kJ2kCodestream, sizeof(kJ2kCodestream)) == 0))
        return decoded(LowGrxLoadJpeg2000(data, size), "JPEG 2000");
    return Refused(refusal, "neither PNG, JPEG, BMP nor JPEG 2000 by its first bytes");
}

// The height is written as a positive number, which marks the rows as running from the bottom, the
// order in which they are stored. A pixmap of 8 bits or less must have its palette pointer set, as
// LowGrxCreatePixmap does for 8 bits.
bool LowGrxSavePixmap(const PAL::Graphics::HPIXMAP__* pixmap, const char* path)
{
    if (pixmap == nullptr)
        return false;
    LowIOHandle file = CLowIO::LowFileCreate(path, CLowIO::ModeWrite);
    if (file == LowIOInvalidHandle())
        return false;
    const uint32_t paletteSize = pixmap->dwBitsPerPixel <= 8 ? 1024 : 0;
    const uint32_t imageSize = pixmap->dwBytesPerRow * pixmap->dwHeight;
    unsigned char header[kPaletteOffset];
    Put16(header, 0, 0x4D42);
    // A 2x2 pixmap of 8 bits has rows of 4 bytes, so the file takes 54 + 1024 + 8 = 1086 bytes and
    // its pixels start at 1078.
    Put32(header, 2, kPaletteOffset + paletteSize + imageSize);
    Put32(header, 6, 0);
    Put32(header, 10, kPaletteOffset + paletteSize);
    WriteInfoHeader(header + kFileHeaderSize, pixmap->dwWidth, static_cast<int32_t>(pixmap->dwHeight),
                    static_cast<uint16_t>(pixmap->dwBitsPerPixel), imageSize, 180);
    CLowIO::LowFileWrite(file, header, sizeof(header), nullptr);
    if (paletteSize != 0)
        CLowIO::LowFileWrite(file, pixmap->pPalette, paletteSize, nullptr);
    CLowIO::LowFileWrite(file, pixmap->pPixels, imageSize, nullptr);
    CLowIO::LowFileClose(file);
    return true;
}
}  // namespace Renderer
