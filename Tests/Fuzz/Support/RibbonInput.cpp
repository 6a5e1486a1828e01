/*
 * Turns fuzz bytes into a polyline with its drawing options, and such options and steps back into
 * bytes for seeds. Points are stored as steps from the one before, which keeps neighbours within
 * the int16 range of each other.
 */
#include "Fuzz/Support/RibbonInput.h"

namespace MorvaFuzz
{
namespace
{
int16_t LittleInt16(const uint8_t* data)
{
    // The cast through uint16_t restores the sign: bytes FE FF become 0xFFFE, which is -2.
    return static_cast<int16_t>(static_cast<uint16_t>(data[0] | (data[1] << 8)));
}
}  // namespace

RibbonInput ReadRibbon(const uint8_t* data, size_t size)
{
    RibbonInput input;
    if (size < 3)
        return input;
    const uint8_t options = data[0];
    input.caps = options & 3u;
    input.split = (options & 4u) != 0;
    input.floatingV = (options & 8u) != 0;
    input.globe = (options & 16u) != 0;
    input.densify = (options & 128u) != 0;
    // Byte 0 gives 0.1 and byte 255 gives 1.0, so the scale is never zero.
    input.scale = 0.1f + static_cast<float>(data[1]) / 255.0f * 0.9f;
    input.width = 0.5f + static_cast<float>(data[2]) / 10.0f;
    // The tile's middle is 741250, 4373750; a first step of (10, -5) puts the first point at
    // 741260, 4373745.
    Library::LONGPOSITION at((kRibbonTile.lLeft + kRibbonTile.lRight) / 2,
                             (kRibbonTile.lTop + kRibbonTile.lBottom) / 2);
    for (size_t offset = 3; offset + 4 <= size; offset += 4)
    {
        at = Library::LONGPOSITION(at.lX + LittleInt16(data + offset), at.lY + LittleInt16(data + offset + 2));
        input.points.push_back(at);
    }
    // The start is taken before the end. With both bits set and a single point, that point becomes
    // previous, and next keeps its default.
    if ((options & 32u) != 0 && !input.points.empty())
    {
        input.previous = input.points.front();
        input.points.erase(input.points.begin());
    }
    if ((options & 64u) != 0 && !input.points.empty())
    {
        input.next = input.points.back();
        input.points.pop_back();
    }
    return input;
}

std::vector<unsigned char> RibbonBytes(uint8_t options, uint8_t scale, uint8_t width,
                                       const std::vector<Library::LONGPOSITION>& steps)
{
    std::vector<unsigned char> bytes{options, scale, width};
    for (const Library::LONGPOSITION& step : steps)
    {
        for (const int32_t value : {step.lX, step.lY})
        {
            // Keeps the low 16 bits, so a step must fit int16: 40000 would be read back as -25536.
            const auto word = static_cast<uint16_t>(static_cast<int16_t>(value));
            bytes.push_back(static_cast<unsigned char>(word & 0xFF));
            bytes.push_back(static_cast<unsigned char>(word >> 8));
        }
    }
    return bytes;
}
}  // namespace MorvaFuzz
