/*
 * Paints test pictures and encodes them in memory as bitmap and texture files. Checker makes a
 * picture; BmpFile, A8File and DdsFile each turn one into the bytes of a file, and MftcFile packs
 * finished variants behind a table of records. Pictures hold four bytes per pixel, red first and
 * alpha last, with no padding between rows, so each encoder does its own channel swap, row order
 * and padding. The texture headers come from Library::CTextureFile, while the BMP and container
 * headers are written field by field at fixed offsets.
 */
#include "Support/GL/TextureFiles.h"

#include "Renderer/Source/3D/Resources/CTextureFile.h"

#include <squish.h>

#include <algorithm>
#include <cstring>

namespace MorvaTest
{
namespace
{
// Copies in the byte order of the host, so the fields are little-endian only on a little-endian
// machine. memcpy allows offsets that are not aligned, such as 2 in a BMP header. The buffer must
// already reach offset + 4, as nothing here grows it.
void Put32(Bytes& bytes, size_t offset, uint32_t value)
{
    std::memcpy(bytes.data() + offset, &value, 4);
}

void Put16(Bytes& bytes, size_t offset, uint16_t value)
{
    std::memcpy(bytes.data() + offset, &value, 2);
}

// Takes the pixel at (2x, 2y) without averaging, so a level holds only colours of the picture
// before it. A side stops at 1: 8x2 becomes 4x1, then 2x1, then 1x1.
CPicture HalfSize(const CPicture& picture)
{
    CPicture half;
    half.m_nWidth = std::max(picture.m_nWidth / 2, 1);
    half.m_nHeight = std::max(picture.m_nHeight / 2, 1);
    half.m_vecPixels.resize(static_cast<size_t>(half.m_nWidth) * half.m_nHeight * 4);
    for (int y = 0; y < half.m_nHeight; ++y)
        for (int x = 0; x < half.m_nWidth; ++x)
            std::memcpy(&half.m_vecPixels[(static_cast<size_t>(y) * half.m_nWidth + x) * 4],
                        &picture.m_vecPixels[(static_cast<size_t>(std::min(2 * y, picture.m_nHeight - 1)) *
                                                  picture.m_nWidth +
                                              std::min(2 * x, picture.m_nWidth - 1)) *
                                             4],
                        4);
    return half;
}
}  // namespace

CPicture Checker(int width, int height, int cell, uint32_t first, uint32_t second)
{
    CPicture picture;
    picture.m_nWidth = width;
    picture.m_nHeight = height;
    picture.m_vecPixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Row 0 takes its own colour whatever the cell: bytes FF C0 00 FF on a little-endian
            // host, an opaque orange. Below it the parity of the cell indices decides: with cell
            // 2, pixel (2, 1) is in cell (1, 0), an odd sum, and gets second. cell must not be 0.
            const uint32_t colour = y == 0 ? 0xFF00C0FFu : ((x / cell + y / cell) % 2 == 0 ? first : second);
            std::memcpy(&picture.m_vecPixels[(static_cast<size_t>(y) * width + x) * 4], &colour, 4);
        }
    return picture;
}

CPicture UpsideDown(const CPicture& picture)
{
    CPicture flipped = picture;
    const size_t row = static_cast<size_t>(picture.m_nWidth) * 4;
    for (int y = 0; y < picture.m_nHeight; ++y)
        std::memcpy(&flipped.m_vecPixels[row * y], &picture.m_vecPixels[row * (picture.m_nHeight - 1 - y)], row);
    return flipped;
}

Bytes BmpFile(const CPicture& picture, int bitsPerPixel)
{
    const int bytesPerPixel = bitsPerPixel / 8;
    // Rounds the row up to a multiple of 4 bytes: 3 pixels of 24 bits are 9 bytes and take 12. The
    // padding keeps the zeros the file is filled with.
    const size_t pitch = (static_cast<size_t>(picture.m_nWidth) * bytesPerPixel + 3) / 4 * 4;
    // The pixels start at 54, after 14 bytes of file header and 40 of info header; the offsets
    // below rely on the same sum.
    Bytes file(54 + pitch * picture.m_nHeight, 0);
    Put16(file, 0, 0x4D42);
    Put32(file, 2, static_cast<uint32_t>(file.size()));
    Put32(file, 10, 54);
    Put32(file, 14, 40);
    Put32(file, 18, static_cast<uint32_t>(picture.m_nWidth));
    Put32(file, 22, static_cast<uint32_t>(picture.m_nHeight));
    Put16(file, 26, 1);
    Put16(file, 28, static_cast<uint16_t>(bitsPerPixel));
    for (int y = 0; y < picture.m_nHeight; ++y)
    {
        // The height in the header is positive, which in a BMP means that the bottom row is stored
        // first, so picture row 0 lands in the last row of the file.
        uint8_t* row = file.data() + 54 + pitch * (picture.m_nHeight - 1 - y);
        for (int x = 0; x < picture.m_nWidth; ++x)
        {
            const uint8_t* pixel = &picture.m_vecPixels[(static_cast<size_t>(y) * picture.m_nWidth + x) * 4];
            row[x * bytesPerPixel] = pixel[2];
            row[x * bytesPerPixel + 1] = pixel[1];
            row[x * bytesPerPixel + 2] = pixel[0];
            if (bytesPerPixel == 4)
                row[x * bytesPerPixel + 3] = pixel[3];
        }
    }
    return file;
}

Bytes A8File(const CPicture& upright)
{
    // Flipping first lets the loop below copy rows in plain order and still store the bottom row
    // first.
    const CPicture picture = UpsideDown(upright);
    const size_t pitch = (static_cast<size_t>(picture.m_nWidth) + 3) / 4 * 4;
    // The 12 bytes in front are the room for the header, and the alpha rows are written from that
    // same offset.
    Bytes file(12 + pitch * picture.m_nHeight, 0);
    Library::CTextureFile::CreateHeaderA8(file.data(), Library::C3DTypes::PfA8,
                                          static_cast<uint32_t>(picture.m_nWidth),
                                          static_cast<uint32_t>(picture.m_nHeight));
    for (int y = 0; y < picture.m_nHeight; ++y)
        for (int x = 0; x < picture.m_nWidth; ++x)
            file[12 + pitch * y + x] = picture.m_vecPixels[(static_cast<size_t>(y) * picture.m_nWidth + x) * 4 + 3];
    return file;
}

Bytes DdsFile(const CPicture& upright, Library::C3DTypes::EPixelFormat format, int levels, EDdsRows rows)
{
    using Library::C3DTypes;
    // The flip comes before any level is made, so all levels share one row order; halving first
    // and flipping later could pick other rows.
    const CPicture picture = rows == EDdsRows::BottomFirst ? UpsideDown(upright) : upright;
    Bytes data;
    CPicture level = picture;
    uint32_t firstSize = 0;
    for (int i = 0; i < levels; ++i)
    {
        Bytes bytes;
        if (format == C3DTypes::PfDXT1 || format == C3DTypes::PfDXT5)
        {
            const int flags = format == C3DTypes::PfDXT1 ? squish::kDxt1 : squish::kDxt5;
            // squish works in blocks of 4x4 pixels and rounds up to whole ones, so a 1x1 level
            // still takes 8 bytes in DXT1 and 16 in DXT5.
            bytes.resize(static_cast<size_t>(squish::GetStorageRequirements(level.m_nWidth, level.m_nHeight, flags)));
            squish::CompressImage(level.m_vecPixels.data(), level.m_nWidth, level.m_nHeight, bytes.data(), flags);
        }
        else
        {
            // Any format other than the two DXT ones is stored as four bytes per pixel, with red
            // and blue swapped to give BGRA.
            bytes.resize(level.m_vecPixels.size());
            for (size_t p = 0; p < bytes.size(); p += 4)
            {
                bytes[p] = level.m_vecPixels[p + 2];
                bytes[p + 1] = level.m_vecPixels[p + 1];
                bytes[p + 2] = level.m_vecPixels[p];
                bytes[p + 3] = level.m_vecPixels[p + 3];
            }
        }
        if (i == 0)
            firstSize = static_cast<uint32_t>(bytes.size());
        data.insert(data.end(), bytes.begin(), bytes.end());
        level = HalfSize(level);
    }
    // A DDS header is 128 bytes with its magic. It is filled after the levels are encoded because
    // a compressed format passes the byte size of level 0, where an uncompressed one passes the
    // bytes of a row.
    Bytes file(128);
    const bool compressed = C3DTypes::IsCompressed(format);
    Library::CTextureFile::CreateHeaderDDS(file.data(), format,
                                           compressed ? firstSize : static_cast<uint32_t>(picture.m_nWidth) * 4,
                                           static_cast<uint32_t>(picture.m_nWidth),
                                           static_cast<uint32_t>(picture.m_nHeight), static_cast<uint32_t>(levels));
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

Bytes MftcFile(const std::vector<Bytes>& variants)
{
    // All records come before the first variant: with two variants they sit at 16 and 32, and the
    // data starts at 48.
    Bytes file(16 + 16 * variants.size(), 0);
    std::memcpy(file.data(), "MFTC", 4);
    Put16(file, 4, 1);
    Put16(file, 6, static_cast<uint16_t>(variants.size()));
    const uint8_t reserved[8] = {0xEF, 0xBE, 0xAD, 0xDE, 0xEF, 0xBE, 0xAD, 0xDE};
    std::memcpy(file.data() + 8, reserved, 8);
    for (size_t i = 0; i < variants.size(); ++i)
    {
        const size_t record = 16 + 16 * i;
        // The record repeats the first four bytes of its variant, so a variant must have at least
        // four.
        std::memcpy(file.data() + record, variants[i].data(), 4);
        // The size of the file so far is the offset at which this variant will start, so it has to
        // be noted before the insert below.
        Put32(file, record + 4, static_cast<uint32_t>(file.size()));
        Put32(file, record + 8, static_cast<uint32_t>(variants[i].size()));
        Put32(file, record + 12, Library::CTextureFile::GetFilePixelFormat(variants[i].data(), variants[i].size()));
        file.insert(file.end(), variants[i].begin(), variants[i].end());
    }
    return file;
}
}  // namespace MorvaTest
