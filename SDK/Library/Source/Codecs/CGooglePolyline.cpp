/*
 * Turns a list of positions into polyline text and back by coding each point as its difference
 * from the one before. Both directions start from (0, 0) and handle latitude (lY) before longitude
 * (lX); a reader that swapped them would still decode, but to wrong points. AppendDiff and
 * ReadDiff are exact inverses for one value.
 */
#include "Library/Source/Codecs/CGooglePolyline.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <string>

namespace Library
{
namespace
{
constexpr int kOffset = 63;
constexpr uint32_t kContinuation = 32;

void AppendDiff(std::string& text, int32_t value)
{
    // Zig-zag: 0, -1, 1, -2 become 0, 1, 2, 3.
    uint32_t u = (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
    // For 100 the mapped value is 200: the low group 8 becomes 8 + 32 + 63 = 103 ('g'), the
    // remaining 6 becomes 69 ('E'), giving "gE".
    while (u >= kContinuation)
    {
        text += static_cast<char>(((u & 31) | kContinuation) + kOffset);
        u >>= 5;
    }
    text += static_cast<char>(u + kOffset);
}

// Reads one value from text[position]; groups beyond 32 bits are skipped rather than shifted away.
int32_t ReadDiff(const char* text, size_t size, size_t& position)
{
    uint32_t u = 0;
    for (unsigned int shift = 0; position < size; shift += 5)
    {
        const int c = static_cast<unsigned char>(text[position++]);
        if (shift < 32)
            u |= static_cast<uint32_t>((c - kOffset) & 31) << shift;
        if (c < static_cast<int>(kContinuation) + kOffset)
            break;
    }
    // Undoes the zig-zag: an odd value flips all bits of its half, so 199 gives 99 and then -100.
    return static_cast<int32_t>((u >> 1) ^ (0u - (u & 1)));
}

// Goes through unsigned because signed overflow is undefined; wrapped differences from the encoder
// cancel out here.
int32_t WrappingAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrappingSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

Root::CString CGooglePolyline::Encode(const std::vector<LONGPOSITION>& positions)
{
    std::string text;
    LONGPOSITION previous(0, 0);
    for (const LONGPOSITION& position : positions)
    {
        AppendDiff(text, WrappingSub(position.lY, previous.lY));
        AppendDiff(text, WrappingSub(position.lX, previous.lX));
        previous = position;
    }
    return Root::CString(std::move(text));
}

void CGooglePolyline::Decode(const Root::CString& text, std::vector<LONGPOSITION>& positions)
{
    const char* bytes = text.GetBuffer();
    const size_t size = text.GetBufferSize();
    size_t position = 0;
    int32_t latitude = 0;
    int32_t longitude = 0;
    while (position < size)
    {
        const int32_t latitudeDiff = ReadDiff(bytes, size, position);
        if (position == size)
            break;
        latitude = WrappingAdd(latitude, latitudeDiff);
        longitude = WrappingAdd(longitude, ReadDiff(bytes, size, position));
        // The constructor takes x first, so the order is the reverse of that in the text.
        positions.emplace_back(longitude, latitude);
    }
}

Root::CString CGooglePolyline::EncodeDiff(int value)
{
    std::string text;
    AppendDiff(text, value);
    return Root::CString(std::move(text));
}
}  // namespace Library
