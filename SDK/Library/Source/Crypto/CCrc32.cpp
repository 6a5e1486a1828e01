#include "Library/Source/Crypto/CCrc32.h"

#include <zlib.h>

namespace Library
{
unsigned int CCrc32::Compute(const unsigned char* data, unsigned int length, unsigned int crc)
{
    // zlib answers a null buffer with the initial value rather than crc.
    if (length == 0 || !data)
        return crc;
    return static_cast<unsigned int>(crc32(crc, data, length));
}
}  // namespace Library
