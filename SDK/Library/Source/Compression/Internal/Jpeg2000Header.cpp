#include "Library/Source/Compression/Internal/Jpeg2000Header.h"

#include <cstring>

namespace Library::Detail
{
namespace
{
// SOC, SIZ marker, Lsiz, Rsiz, then the u32 fields below and Csiz; each component adds Ssiz, XRsiz, YRsiz.
constexpr unsigned int kSizFieldsAt = 8;
constexpr unsigned int kSizMinimum = kSizFieldsAt + 8 * 4 + 2 + 3;
constexpr unsigned char kCodestreamStart[4] = {0xFF, 0x4F, 0xFF, 0x51};
constexpr uint32_t kCodestreamBox = 0x6A703263;  // "jp2c"

uint32_t ReadU32(const unsigned char* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

uint64_t CeilDiv(uint64_t value, uint64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

// The contents of the first top-level "jp2c" box of a JP2 file, or null. Every box must lie within the data:
// a length that runs past the end (a 64-bit one would wrap the position) or is shorter than its own header
// ends the walk. A length of 0 marks the last box, which runs to the end of the data.
const unsigned char* FindCodestream(const unsigned char* data, unsigned int size, unsigned int& length)
{
    uint64_t at = 0;
    while (size - at >= 8)
    {
        const uint64_t left = size - at;
        uint64_t boxLength = ReadU32(data + at);
        const uint32_t type = ReadU32(data + at + 4);
        uint64_t headerLength = 8;
        if (boxLength == 1)
        {
            if (left < 16)
                return nullptr;
            boxLength = uint64_t(ReadU32(data + at + 8)) << 32 | ReadU32(data + at + 12);
            headerLength = 16;
        }
        else if (boxLength == 0)
        {
            boxLength = left;
        }
        if (boxLength < headerLength || boxLength > left)
            return nullptr;
        if (type == kCodestreamBox)
        {
            length = static_cast<unsigned int>(boxLength - headerLength);
            return data + at + headerLength;
        }
        at += boxLength;
    }
    return nullptr;
}
}  // namespace

bool Jpeg2000Header::Read(const unsigned char* data, unsigned int size, Jpeg2000Header& header)
{
    unsigned int length = size;
    const unsigned char* codestream = data;
    if (size < sizeof(kCodestreamStart) || std::memcmp(data, kCodestreamStart, sizeof(kCodestreamStart)) != 0)
        codestream = FindCodestream(data, size, length);
    if (codestream == nullptr || length < kSizMinimum ||
        std::memcmp(codestream, kCodestreamStart, sizeof(kCodestreamStart)) != 0)
        return false;

    const unsigned char* fields = codestream + kSizFieldsAt;
    const uint64_t width = ReadU32(fields), height = ReadU32(fields + 4);
    const uint64_t left = ReadU32(fields + 8), top = ReadU32(fields + 12);
    const uint64_t tileWidth = ReadU32(fields + 16), tileHeight = ReadU32(fields + 20);
    const uint64_t tileLeft = ReadU32(fields + 24), tileTop = ReadU32(fields + 28);
    const uint64_t dx = codestream[kSizFieldsAt + 32 + 2 + 1], dy = codestream[kSizFieldsAt + 32 + 2 + 2];
    if (width <= left || height <= top || tileWidth == 0 || tileHeight == 0 || tileLeft > left || tileTop > top ||
        dx == 0 || dy == 0)
        return false;
    header.width = width - left;
    header.height = height - top;
    header.firstComponentPixels = (CeilDiv(width, dx) - CeilDiv(left, dx)) * (CeilDiv(height, dy) - CeilDiv(top, dy));
    header.tiles = CeilDiv(width - tileLeft, tileWidth) * CeilDiv(height - tileTop, tileHeight);
    return true;
}
}  // namespace Library::Detail
