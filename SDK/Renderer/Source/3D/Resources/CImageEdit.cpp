/*
 * Edits, samples and converts an image's pixels on the CPU, working straight on the byte buffer
 * that its mip level table describes. PixelAt turns a level and coordinates into an address, and
 * the row, column, tint, sampling and conversion code builds on it; block-compressed levels are
 * flipped by their own path, block by block. Most edits write in place, so every CImage sharing
 * the buffer sees them and m_nPixelsId stays the same. Shrink instead builds a second image and
 * moves it in. PixelAt and the row and column helpers do no range checks, so callers must pass
 * levels and coordinates that exist.
 */
#include "Renderer/Source/3D/Resources/CImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Library
{
namespace
{
// a + (b - a) x w / 255, rounded, kept in one byte.
uint8_t Blend(uint8_t a, uint8_t b, uint32_t weight)
{
    // The added 128 rounds, and adding t >> 8 before the last shift turns a division by 256 into
    // one by 255. For a = 0, b = 255, weight = 128: t = 32768, t >> 8 = 128, and 32896 >> 8 gives
    // 128. Weight 255 yields exactly b.
    const int t = (static_cast<int>(b) - static_cast<int>(a)) * static_cast<int>(weight) + 128;
    return static_cast<uint8_t>(a + ((t + (t >> 8)) >> 8));
}

// Blends the four bytes separately, so no carry passes between channels and the channel order does
// not matter, provided both colours use the same one.
uint32_t BlendColours(uint32_t a, uint32_t b, uint32_t weight)
{
    uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8)
        mixed |= uint32_t{Blend(static_cast<uint8_t>(a >> shift), static_cast<uint8_t>(b >> shift), weight)} << shift;
    return mixed;
}

// Whole bytes only: a format of fewer than 8 bits per pixel would give 0.
uint32_t PixelBytes(C3DTypes::EPixelFormat format)
{
    return C3DTypes::GetPixelSize(format) / 8;
}
}  // namespace

// Guards FlipX and Shrink, which touch level 0 alone: with more levels, the smaller ones would no
// longer match it.
bool CImage::IsOneUncompressedLevel() const
{
    return m_Info.m_bInfoValid && !C3DTypes::IsCompressed(m_Info.m_ePixelFormat) && m_Info.m_vecMipMaps.size() == 1 &&
           m_Info.m_pData;
}

// Steps by the stored pitch, not width times pixel size, because rows may end in padding. The
// pointer goes into the shared buffer and lasts only as long as that buffer does.
uint8_t* CImage::PixelAt(int x, int y, int level)
{
    const CMipMapInfo& info = m_Info.m_vecMipMaps[static_cast<size_t>(level)];
    return m_Info.m_pData->data() + info.m_nOffset + static_cast<size_t>(y) * info.m_nPitch +
           static_cast<size_t>(x) * PixelBytes(m_Info.m_ePixelFormat);
}

const uint8_t* CImage::PixelAt(int x, int y, int level) const
{
    return const_cast<CImage*>(this)->PixelAt(x, y, level);
}

namespace
{
// The first rows of a 4 × 4 block in reverse order, the others kept; a row is bits bits of the block's value from
// bit first on (4 rows of 8 bits of colour indices, 16 of explicit alpha, 12 of alpha indices).
void ReverseBlockRows(uint8_t* block, int firstBit, int bits, uint32_t rows)
{
    // Loads just the bytes that the four rows span: 4 for colour indices, 6 for 12-bit alpha rows,
    // 8 for 16-bit ones. A 12-bit row starts in the middle of a byte, so swapping bytes would not
    // do; the shifts expect a little-endian host, where row 0 sits in the lowest bits.
    const size_t bytes = static_cast<size_t>(firstBit + 4 * bits + 7) / 8;
    uint64_t value = 0;
    std::memcpy(&value, block, bytes);
    const uint64_t mask = (uint64_t{1} << bits) - 1;
    uint64_t flipped = value;
    for (uint32_t row = 0; row < rows; ++row)
    {
        // Pieces are read from value while flipped is written, so a row already moved is never
        // picked up again. With rows = 2, rows 0 and 1 trade places and rows 2 and 3 keep their
        // bits.
        const uint64_t piece = (value >> (firstBit + bits * row)) & mask;
        const int to = firstBit + bits * static_cast<int>(rows - 1 - row);
        flipped = (flipped & ~(mask << to)) | (piece << to);
    }
    std::memcpy(block, &flipped, bytes);
}

// One DXT block's rows reversed: the colour part (8 bytes at colour), and the alpha part of DXT3 or DXT5.
void FlipBlock(uint8_t* block, C3DTypes::EPixelFormat format, uint32_t rows)
{
    // DXT3 and DXT5 put 8 bytes of alpha before the colour part. The first 4 colour bytes are the
    // two endpoint colours, which hold no positions, so only the indices after them are reversed.
    uint8_t* colour = format == C3DTypes::PfDXT1 ? block : block + 8;
    ReverseBlockRows(colour + 4, 0, 8, rows);
    if (format == C3DTypes::PfDXT3)
    {
        ReverseBlockRows(block, 0, 16, rows);
    }
    else if (format == C3DTypes::PfDXT5)
    {
        // Skips the two alpha endpoints, one byte each, for the same reason.
        ReverseBlockRows(block + 2, 0, 12, rows);
    }
}
}  // namespace

bool CImage::FlipLevelsVertically()
{
    const C3DTypes::EPixelFormat format = m_Info.m_ePixelFormat;
    const bool dxt = format == C3DTypes::PfDXT1 || format == C3DTypes::PfDXT3 || format == C3DTypes::PfDXT5;
    if (!m_Info.m_bInfoValid || !m_Info.m_pData || (C3DTypes::IsCompressed(format) && !dxt))
        return false;
    // Checked for all levels before any byte moves. A height of 6 takes two block rows, the last
    // with 2 rows of padding, and swapping them would bring that padding into the picture.
    for (const CMipMapInfo& level : m_Info.m_vecMipMaps)
        if (dxt && level.m_nHeight > 4 && level.m_nHeight % 4 != 0)
            return false;
    const uint32_t blockBytes = format == C3DTypes::PfDXT1 ? 8 : 16;
    for (const CMipMapInfo& level : m_Info.m_vecMipMaps)
    {
        uint8_t* base = m_Info.m_pData->data() + level.m_nOffset;
        const uint32_t rows = dxt ? (level.m_nHeight + 3) / 4 : level.m_nHeight;
        // DXT rows are counted in blocks: a DXT1 level 10 wide has 3 blocks per row, hence 24
        // bytes. The stored pitch serves uncompressed levels only.
        const uint64_t pitch = dxt ? uint64_t{(level.m_nWidth + 3) / 4} * blockBytes : level.m_nPitch;
        if (uint64_t{level.m_nOffset} + pitch * rows > m_Info.m_pData->size())
            return false;
        // Swaps from the outside in; with an odd count the middle row stays where it is.
        for (uint32_t row = 0; row < rows / 2; ++row)
            std::swap_ranges(base + row * pitch, base + (row + 1) * pitch, base + (rows - 1 - row) * pitch);
        // Moving block rows leaves the order inside each block as it was, so every block is
        // reversed too. A level 2 high reverses only its 2 real rows, leaving the padding below
        // them.
        for (uint64_t block = 0; dxt && block < pitch * rows; block += blockBytes)
            FlipBlock(base + block, format, std::min<uint32_t>(level.m_nHeight, 4));
    }
    return true;
}

bool CImage::FlipX()
{
    if (!IsOneUncompressedLevel())
        return false;
    const int width = static_cast<int>(m_Info.m_vecMipMaps.front().m_nWidth);
    // Width 5 swaps 0 with 4 and 1 with 3; column 2 stays, so SwapColumn never gets the same
    // column twice.
    for (int column = 0; column < width / 2; ++column)
        SwapColumn(column, width - 1 - column, 0);
    return true;
}

bool CImage::CopyRow(int from, int to)
{
    // Moves the full pitch, padding included; memmove allows from and to to be equal.
    const uint32_t pitch = m_Info.m_vecMipMaps.front().m_nPitch;
    std::memmove(PixelAt(0, to, 0), PixelAt(0, from, 0), pitch);
    return true;
}

bool CImage::CopyColumn(int from, int to, int level)
{
    const uint32_t bytes = PixelBytes(m_Info.m_ePixelFormat);
    for (uint32_t y = 0; y < m_Info.m_vecMipMaps[static_cast<size_t>(level)].m_nHeight; ++y)
        std::memmove(PixelAt(to, static_cast<int>(y), level), PixelAt(from, static_cast<int>(y), level), bytes);
    return true;
}

// The columns must differ, as swap_ranges needs ranges that do not overlap.
bool CImage::SwapColumn(int a, int b, int level)
{
    const uint32_t bytes = PixelBytes(m_Info.m_ePixelFormat);
    for (uint32_t y = 0; y < m_Info.m_vecMipMaps[static_cast<size_t>(level)].m_nHeight; ++y)
        std::swap_ranges(PixelAt(a, static_cast<int>(y), level), PixelAt(a, static_cast<int>(y), level) + bytes,
                         PixelAt(b, static_cast<int>(y), level));
    return true;
}

void CImage::ClearRow(int row)
{
    std::memset(PixelAt(0, row, 0), 0, m_Info.m_vecMipMaps.front().m_nPitch);
}

void CImage::ClearColumn(int column)
{
    const CMipMapInfo& info = m_Info.m_vecMipMaps.front();
    // The pixel size is fixed at 4 bytes here: column 2 starts at byte 8 of each row, whatever the
    // format.
    for (uint32_t y = 0; y < info.m_nHeight; ++y)
        std::memset(m_Info.m_pData->data() + info.m_nOffset + y * info.m_nPitch + static_cast<size_t>(column) * 4, 0, 4);
}

bool CImage::UpdateByImage(const CImage& source, int x, int y)
{
    if (!IsOneUncompressedLevel() && (m_Info.m_vecMipMaps.empty() || !m_Info.m_pData))
        return false;
    if (source.m_Info.m_vecMipMaps.empty() || !source.m_Info.m_pData)
        return false;
    const CMipMapInfo& target = m_Info.m_vecMipMaps.front();
    const CMipMapInfo& from = source.m_Info.m_vecMipMaps.front();
    const int width = static_cast<int>(target.m_nWidth);
    const int height = static_cast<int>(target.m_nHeight);
    const int sourceWidth = static_cast<int>(from.m_nWidth);
    const int sourceHeight = static_cast<int>(from.m_nHeight);
    // A source that only touches an edge counts as outside: at x = -10, one 10 wide ends at column
    // 0 and is refused.
    if (x >= width || y >= height || x + sourceWidth <= 0 || y + sourceHeight <= 0)
        return false;
    // Clips to the target. With a target 64 wide, x = -3 and a source 10 wide, left is 0 and right
    // is 7, so 7 pixels are copied starting at source column left - x = 3.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + sourceWidth, width);
    const int bottom = std::min(y + sourceHeight, height);
    // Sized by the target's format and copied without conversion, so the source needs the same
    // pixel format.
    const size_t rowBytes = static_cast<size_t>(C3DTypes::GetPixelSize(m_Info.m_ePixelFormat)) * (right - left) / 8;
    for (int row = top; row < bottom; ++row)
        std::memcpy(PixelAt(left, row, 0), source.PixelAt(left - x, row - y, 0), rowBytes);
    return true;
}

bool CImage::ColorMipmap(int level, unsigned colour, unsigned mask, EChangeMode mode)
{
    const C3DTypes::EPixelFormat format = m_Info.m_ePixelFormat;
    if ((format != C3DTypes::PfRGB888 && format != C3DTypes::PfRGBA8888 && format != C3DTypes::PfBGR888 &&
         format != C3DTypes::PfBGRA8888) ||
        !m_Info.m_pData || level < 0 || static_cast<size_t>(level) >= m_Info.m_vecMipMaps.size())
        return false;
    const bool alpha = C3DTypes::HasAlpha(format);
    const CMipMapInfo& info = m_Info.m_vecMipMaps[static_cast<size_t>(level)];
    for (uint32_t y = 0; y < info.m_nHeight; ++y)
        for (uint32_t x = 0; x < info.m_nWidth; ++x)
        {
            uint8_t* pixel = PixelAt(static_cast<int>(x), static_cast<int>(y), level);
            for (int position = 0; position < (alpha ? 4 : 3); ++position)
            {
                // A mask byte is a switch, not a bit filter: any nonzero value selects the whole
                // channel. Position 0 is the pixel's first byte in memory, matching the lowest
                // byte of colour and mask.
                if (((mask >> (8 * position)) & 0xFF) == 0)
                    continue;
                const int value = static_cast<int>((colour >> (8 * position)) & 0xFF);
                if (mode == CmReplace)
                    pixel[position] = static_cast<uint8_t>(value);
                else if (mode == CmAdd)
                    pixel[position] = static_cast<uint8_t>(std::min(255, pixel[position] + value));
                else if (mode == CmSubtract)
                    pixel[position] = static_cast<uint8_t>(std::max(0, pixel[position] - value));
            }
        }
    return true;
}

int CImage::ColorMipmaps()
{
    // The lowest byte lands first in memory, so 0xFF0000FF is red in RGBA order but blue in BGRA
    // order.
    static const unsigned kColours[] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFFFFFFFFu};
    const int levels = static_cast<int>(m_Info.m_vecMipMaps.size());
    // Level 0 keeps its picture, and level 5 starts again with the first colour. The count is
    // returned even if ColorMipmap refuses the format.
    for (int level = 1; level < levels; ++level)
        ColorMipmap(level, kColours[(level - 1) % 4], 0xFFFFFFFFu, CmReplace);
    return levels;
}

unsigned CImage::GetPixelColor(int x, int y, int level) const
{
    const uint32_t bits = C3DTypes::GetPixelSize(m_Info.m_ePixelFormat);
    // This result equals an opaque white pixel, so callers cannot tell the two apart by value.
    if (bits != 24 && bits != 32)
        return 0xFFFFFFFFu;
    const uint8_t* b = PixelAt(x, y, level);
    if (bits == 24)
        return 0xFF000000u | uint32_t{b[2]} << 16 | uint32_t{b[1]} << 8 | b[0];
    return uint32_t{b[3]} << 24 | uint32_t{b[0]} << 16 | uint32_t{b[1]} << 8 | b[2];
}

unsigned CImage::GetInterpolatedPixel(const Point2& uv, int level) const
{
    const CMipMapInfo& info = m_Info.m_vecMipMaps[static_cast<size_t>(level)];
    const int width = static_cast<int>(info.m_nWidth);
    const int height = static_cast<int>(info.m_nHeight);
    // Pixel centres lie at half positions, hence the 0.5. In a level 4 wide, u = 0.5 gives px =
    // 1.5: pixels 1 and 2 mixed with weight 127.
    const float px = static_cast<float>(width) * uv.x - 0.5f;
    const float py = static_cast<float>(height) * uv.y - 0.5f;
    const int x0 = std::clamp(static_cast<int>(std::floor(px)), 0, width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(py)), 0, height - 1);
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    // At u = 0, px is -0.5 and its negative fraction is clamped to 0, leaving pure pixel 0. For a
    // width of 1 the upper bound is 0, so there is no mixing.
    const float fx = std::clamp(px - std::trunc(px), 0.0f, static_cast<float>(width - 1));
    const float fy = std::clamp(py - std::trunc(py), 0.0f, static_cast<float>(height - 1));
    const uint32_t wx = static_cast<uint32_t>(fx * 255.0f);
    const uint32_t wy = static_cast<uint32_t>(fy * 255.0f);
    const uint32_t top = BlendColours(GetPixelColor(x0, y0, level), GetPixelColor(x1, y0, level), wx);
    const uint32_t bottom = BlendColours(GetPixelColor(x0, y1, level), GetPixelColor(x1, y1, level), wx);
    return BlendColours(top, bottom, wy);
}

bool CImage::ConvertFrom(const CImage& source)
{
    if (!m_Info.m_bInfoValid || !source.m_Info.m_bInfoValid || C3DTypes::IsCompressed(m_Info.m_ePixelFormat) ||
        C3DTypes::IsCompressed(source.m_Info.m_ePixelFormat) ||
        m_Info.m_vecMipMaps.size() != source.m_Info.m_vecMipMaps.size() || m_Info.m_vecMipMaps.empty() ||
        m_Info.m_vecMipMaps[0].m_nWidth != source.m_Info.m_vecMipMaps[0].m_nWidth ||
        m_Info.m_vecMipMaps[0].m_nHeight != source.m_Info.m_vecMipMaps[0].m_nHeight)
        return false;
    const C3DTypes::EPixelFormat from = source.m_Info.m_ePixelFormat;
    // True here means the sizes agree, not that pixels were written: the target is left as it was.
    if (m_Info.m_ePixelFormat != C3DTypes::PfRGBA8888 || !m_Info.m_pData || !source.m_Info.m_pData ||
        (from != C3DTypes::PfRGB888 && from != C3DTypes::PfRGB565 && from != C3DTypes::PfRGBA5551))
        return true;
    for (size_t level = 0; level < m_Info.m_vecMipMaps.size(); ++level)
    {
        const CMipMapInfo& info = m_Info.m_vecMipMaps[level];
        for (uint32_t y = 0; y < info.m_nHeight; ++y)
            for (uint32_t x = 0; x < info.m_nWidth; ++x)
            {
                const uint8_t* in = source.PixelAt(static_cast<int>(x), static_cast<int>(y), static_cast<int>(level));
                uint8_t* out = PixelAt(static_cast<int>(x), static_cast<int>(y), static_cast<int>(level));
                if (from == C3DTypes::PfRGB888)
                {
                    std::memcpy(out, in, 3);
                    out[3] = 0xFF;
                    continue;
                }
                uint16_t value = 0;
                std::memcpy(&value, in, 2);
                if (from == C3DTypes::PfRGB565)
                {
                    // Shifting leaves the low bits zero, so full 5-bit red 31 becomes 248 and full
                    // 6-bit green 63 becomes 252, not 255.
                    out[0] = static_cast<uint8_t>(((value >> 11) & 0x1F) << 3);
                    out[1] = static_cast<uint8_t>(((value >> 5) & 0x3F) << 2);
                    out[2] = static_cast<uint8_t>((value & 0x1F) << 3);
                    out[3] = 0xFF;
                }
                else
                {
                    // Alpha is the lowest bit: 0xF801 becomes 248, 0, 0 with alpha 255.
                    out[0] = static_cast<uint8_t>(((value >> 11) & 0x1F) << 3);
                    out[1] = static_cast<uint8_t>(((value >> 6) & 0x1F) << 3);
                    out[2] = static_cast<uint8_t>(((value >> 1) & 0x1F) << 3);
                    out[3] = (value & 1) != 0 ? 0xFF : 0;
                }
            }
    }
    return true;
}

bool CImage::Shrink(int factor)
{
    if (!IsOneUncompressedLevel() || m_Info.m_ePixelFormat != C3DTypes::PfInt16 || factor < 1)
        return false;
    if (factor == 1)
        return true;
    const CMipMapInfo& info = m_Info.m_vecMipMaps.front();
    // Rounds down, so leftover edge pixels are dropped: width 10 with factor 4 gives 2 columns,
    // and the last 2 source columns are not read.
    const int width = static_cast<int>(info.m_nWidth) / factor;
    const int height = static_cast<int>(info.m_nHeight) / factor;
    // A separate image keeps the source pixels intact while they are read, and a failed Create
    // leaves this image unchanged.
    CImage shrunk;
    if (!shrunk.Create(C3DTypes::PfInt16, width, height, nullptr, 1, true))
        return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            int64_t sum = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                {
                    int16_t value = 0;
                    std::memcpy(&value, PixelAt(x * factor + dx, y * factor + dy, 0), 2);
                    sum += value;
                }
            // The sum and the divisor are 64-bit so that large factors do not overflow. Division
            // truncates toward zero: -7 over 4 pixels gives -1.
            const auto average = static_cast<int16_t>(sum / (int64_t{factor} * factor));
            std::memcpy(shrunk.PixelAt(x, y, 0), &average, 2);
        }
    *this = std::move(shrunk);
    return true;
}
}  // namespace Library
