/*
 * Writes and reads integers in seven-bit groups. Both readers share ReadGroups, which collects raw
 * bits and leaves the meaning of the sign bit to the signed overload.
 */
#include "Library/Source/Codecs/VlqCodec.h"

#include <cstdint>

namespace Library
{
namespace
{
constexpr unsigned char kMore = 0x80;
constexpr unsigned char kSign = 0x40;

// The shift grows by seven for every byte read, dropped ones included, so it also tells how many
// bits the value was written with.
struct Groups
{
    uint32_t bits = 0;
    unsigned int shift = 0;
    unsigned char last = 0;
    bool complete = false;
};

Groups ReadGroups(VlqCodec::iterator& position, const VlqCodec::iterator& end)
{
    Groups groups;
    while (position != end)
    {
        groups.last = *position++;
        // Shifting a 32-bit value by 32 or more is undefined, so later groups are consumed without
        // being stored.
        if (groups.shift < 32)
            groups.bits |= static_cast<uint32_t>(groups.last & 0x7F) << groups.shift;
        groups.shift += 7;
        if (!(groups.last & kMore))
        {
            groups.complete = true;
            break;
        }
    }
    return groups;
}
}  // namespace

void VlqCodec::WriteValue(std::vector<unsigned char>& out, int value)
{
    // One byte holds -64 to 63, as bit 6 is the sign. 64 therefore takes two bytes, C0 00.
    while (value < -64 || value > 63)
    {
        out.push_back(static_cast<unsigned char>((value & 0x7F) | kMore));
        value >>= 7;
    }
    out.push_back(static_cast<unsigned char>(value & 0x7F));
}

void VlqCodec::WriteValue(std::vector<unsigned char>& out, unsigned int value)
{
    while (value >= kMore)
    {
        out.push_back(static_cast<unsigned char>((value & 0x7F) | kMore));
        value >>= 7;
    }
    out.push_back(static_cast<unsigned char>(value));
}

bool VlqCodec::ReadValue(iterator& position, const iterator& end, int& value)
{
    // BF 7F yields bits 0x3FBF with shift 14; filling the bits from 14 up gives 0xFFFFFFBF, which
    // is -65.
    Groups groups = ReadGroups(position, end);
    // Fewer than five bytes leave the top bits to the sign.
    if (groups.complete && (groups.last & kSign) && groups.shift < 32)
        groups.bits |= ~0u << groups.shift;
    value = static_cast<int>(groups.bits);
    return groups.complete;
}

bool VlqCodec::ReadValue(iterator& position, const iterator& end, unsigned int& value)
{
    const Groups groups = ReadGroups(position, end);
    value = groups.bits;
    return groups.complete;
}
}  // namespace Library
