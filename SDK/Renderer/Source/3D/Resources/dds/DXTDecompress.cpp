/*
 * Turns S3TC blocks into plain pixel rows on the CPU, one mip level after another. DXTDecompress
 * walks the levels; for each 4x4 block it fills sixteen RGBA colours, lets the alpha decoder of
 * the type overwrite their fourth byte, and copies the pixels into place. The caller sizes the
 * output with DXTGetDecompressedSize, whose sum of level areas must stay in step with the offsets
 * advanced in DXTDecompress. No state is kept between calls.
 */
#include "Renderer/Source/3D/Resources/dds/DXTDecompress.h"

#include <algorithm>
#include <cstring>

namespace Library
{
namespace
{
uint8_t Mix(uint8_t from, uint8_t to, uint32_t weight)
{
    // from + (to - from) x weight / 255, rounded, in 32 bits; the low byte of the sum is kept.
    const uint32_t t = (static_cast<uint32_t>(to) - static_cast<uint32_t>(from)) * weight + 128;
    // When to is below from, the difference wraps, but the surplus is a multiple of 256 and the
    // cast drops it: 255 to 0 with weight 85 sums to 65706, whose low byte is 170.
    return static_cast<uint8_t>(from + ((t + (t >> 8)) >> 8));
}

void Expand565(uint16_t colour, uint8_t rgb[3])
{
    const uint32_t r = (colour >> 11) & 0x1F;
    const uint32_t g = (colour >> 5) & 0x3F;
    const uint32_t b = colour & 0x1F;
    // The top bits of each field refill its empty low bits, so the full range is reached: 31
    // becomes 248 + 7 = 255, and green 63 becomes 252 + 3 = 255.
    rgb[0] = static_cast<uint8_t>(r * 8 + r / 4);
    rgb[1] = static_cast<uint8_t>(g * 4 + g / 16);
    rgb[2] = static_cast<uint8_t>(b * 8 + b / 4);
}

// The 4x4 colours of one colour block, as RGBA.
void DecodeColours(const uint8_t* block, bool fourColours, uint8_t colours[16][4])
{
    const uint16_t c0 = static_cast<uint16_t>(block[0] | block[1] << 8);
    const uint16_t c1 = static_cast<uint16_t>(block[2] | block[3] << 8);
    uint8_t palette[4][4] = {};
    Expand565(c0, palette[0]);
    Expand565(c1, palette[1]);
    for (int channel = 0; channel < 3; ++channel)
    {
        // The raw 16-bit values are compared, not the expanded ones: their order is how a DXT1
        // block picks its palette. DXT3 and DXT5 blocks take four colours whatever the order.
        if (fourColours || c0 > c1)
        {
            palette[2][channel] = Mix(palette[0][channel], palette[1][channel], 85);
            palette[3][channel] = Mix(palette[0][channel], palette[1][channel], 170);
        }
        else
        {
            palette[2][channel] = static_cast<uint8_t>((palette[0][channel] + palette[1][channel] + 1) / 2);
            palette[3][channel] = 255;
        }
    }
    for (auto& entry : palette)
        entry[3] = 255;
    // The last byte is widened before its shift, because as an int its top bit would land in the
    // sign. Pixel 0 sits in the lowest two bits, and pixels run row by row.
    const uint32_t indices = static_cast<uint32_t>(block[4] | block[5] << 8 | block[6] << 16) |
                             static_cast<uint32_t>(block[7]) << 24;
    for (int i = 0; i < 16; ++i)
        std::memcpy(colours[i], palette[(indices >> (2 * i)) & 3], 4);
}

// Must run after DecodeColours, which sets each alpha to 255. The even pixel of a byte is its low
// nibble; times 17 spreads 0 to 15 over 0 to 255, so 10 gives 170.
void DecodeExplicitAlpha(const uint8_t* block, uint8_t colours[16][4])
{
    for (int i = 0; i < 16; ++i)
    {
        const uint8_t nibble = static_cast<uint8_t>((block[i / 2] >> (4 * (i % 2))) & 0xF);
        colours[i][3] = static_cast<uint8_t>(nibble * 17);
    }
}

// Also runs after DecodeColours. With a0 = 240 and a1 = 100 the entries 2 to 7 fall in sevenths
// from 1540 / 7 = 220 to 840 / 7 = 120. With a0 = 100 and a1 = 200 the entries 2 to 5 rise in
// fifths from 120 to 180, and 6 and 7 are 0 and 255.
void DecodeInterpolatedAlpha(const uint8_t* block, uint8_t colours[16][4])
{
    const uint32_t a0 = block[0];
    const uint32_t a1 = block[1];
    uint8_t alphas[8] = {static_cast<uint8_t>(a0), static_cast<uint8_t>(a1)};
    for (uint32_t i = 2; i < 8; ++i)
    {
        if (a0 > a1)
            alphas[i] = static_cast<uint8_t>(((8 - i) * a0 + (i - 1) * a1) / 7);
        else if (i < 6)
            alphas[i] = static_cast<uint8_t>(((6 - i) * a0 + (i - 1) * a1) / 5);
        else
            alphas[i] = i == 6 ? 0 : 255;
    }
    // The sixteen 3-bit indices cross byte borders (pixel 2 uses bits 6 to 8), so the six bytes
    // are joined into one 48-bit number first.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        colours[i][3] = alphas[(bits >> (3 * i)) & 7];
}

uint32_t BlockBytes(int type)
{
    return type == 1 ? 8 : 16;
}

uint32_t PixelBytes(int type)
{
    return type == 1 ? 3 : 4;
}
}  // namespace

uint32_t GetWidthBytes(uint32_t width, uint32_t bytesPerPixel)
{
    return (width * bytesPerPixel + 3) / 4 * 4;
}

uint64_t DXTGetDecompressedSize(int type, uint32_t width, uint32_t height, uint32_t levelCount)
{
    uint64_t total = 0;
    for (uint32_t level = 0; level < levelCount; ++level)
    {
        // Sides below 4 count as 4 because a whole block is written there. Type 1 at 8 x 8 with
        // four levels needs 192 + 48 + 48 + 48 = 336 bytes.
        total += uint64_t{std::max<uint32_t>(width, 4)} * std::max<uint32_t>(height, 4) * PixelBytes(type);
        width = std::max<uint32_t>(width / 2, 1);
        height = std::max<uint32_t>(height / 2, 1);
    }
    return total;
}

bool DXTDecompress(int type, const uint8_t* blocks, size_t blocksSize, uint32_t width, uint32_t height,
                   uint32_t levelCount, uint8_t* out, const DXTLevelCallback& onLevel)
{
    const uint32_t pixelBytes = PixelBytes(type);
    uint64_t offset = 0;
    size_t source = 0;
    for (uint32_t level = 0; level < levelCount; ++level)
    {
        const uint32_t areaWidth = std::max<uint32_t>(width, 4);
        const uint32_t areaHeight = std::max<uint32_t>(height, 4);
        // In 64 bits: a side near 2^32 must not wrap to a count of no blocks.
        const uint64_t levelBlocks = ((uint64_t{width} + 3) / 4) * ((uint64_t{height} + 3) / 4);
        // The subtraction cannot wrap: source only grows by amounts that passed this test.
        if (levelBlocks * BlockBytes(type) > blocksSize - source)
            return false;
        const uint32_t pitch = GetWidthBytes(width, pixelBytes);
        // A skipped DXT1 level of a width that is no multiple of 4 has rows of 3 × width bytes but a pitch raised to
        // a multiple of 4: read at its pitch, it would run past its area.
        if (width >= 4 && pitch != areaWidth * pixelBytes)
            return false;
        uint8_t* area = out + offset;
        const uint32_t areaPitch = areaWidth * pixelBytes;
        // An area with a side that is no multiple of 4 is not decoded and its bytes in out stay as
        // they were, yet the level is still reported and both offsets move past it.
        if (areaWidth % 4 == 0 && areaHeight % 4 == 0)
        {
            const uint8_t* block = blocks + source;
            for (uint32_t by = 0; by < areaHeight / 4; ++by)
            {
                for (uint32_t bx = 0; bx < areaWidth / 4; ++bx, block += BlockBytes(type))
                {
                    uint8_t colours[16][4];
                    // In 16-byte blocks the alpha comes first and the colours fill the second
                    // half.
                    DecodeColours(type == 1 ? block : block + 8, type != 1, colours);
                    if (type == 2)
                        DecodeExplicitAlpha(block, colours);
                    else if (type == 3)
                        DecodeInterpolatedAlpha(block, colours);
                    for (int i = 0; i < 16; ++i)
                        std::memcpy(area + (by * 4 + i / 4) * areaPitch + (bx * 4 + i % 4) * pixelBytes, colours[i],
                                    pixelBytes);
                }
            }
        }
        // Closes the gap between the 4-pixel area and the level's own pitch. A DXT1 level 2 wide
        // moves row 1 from byte 12 to byte 8; the 6-byte ranges overlap, hence memmove, and going
        // downwards no row is overwritten before it is read.
        if (width < 4)
            for (uint32_t row = 1; row < height; ++row)
                std::memmove(area + row * pitch, area + row * areaPitch, width * pixelBytes);
        // The size counts only the packed rows, so it can be less than the area: 16 of 48 bytes
        // for a 2 x 2 DXT1 level. Find a level by its offset, not by adding up sizes.
        onLevel(static_cast<int>(level), pitch * height, pitch, static_cast<uint32_t>(offset));
        offset += uint64_t{areaWidth} * areaHeight * pixelBytes;
        source += levelBlocks * BlockBytes(type);
        width = std::max<uint32_t>(width / 2, 1);
        height = std::max<uint32_t>(height / 2, 1);
    }
    return true;
}
}  // namespace Library
