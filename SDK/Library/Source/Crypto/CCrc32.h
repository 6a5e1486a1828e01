#pragma once

namespace Library
{
// CRC-32 of the ISO-HDLC kind (reflected polynomial 0xEDB88320, register inverted before and after), the one
// of zlib and PNG.
//
//   unsigned int crc = Library::CCrc32::Compute(first, firstLength, 0);
//   crc = Library::CCrc32::Compute(second, secondLength, crc);  // same as over both buffers at once
class CCrc32
{
public:
    CCrc32() = delete;

    // Continues from crc (0 for a fresh computation); a length of 0 returns crc unchanged.
    static unsigned int Compute(const unsigned char* data, unsigned int length, unsigned int crc);
};
}  // namespace Library
