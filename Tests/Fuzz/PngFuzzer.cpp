// Feeds arbitrary bytes to the PNG decoder as an image file.
//
// The chunk checksums are mended before decoding: a damaged checksum is refused before a chunk is looked at, so
// mutations would rarely get further.
#include "Fuzz/Support/ImageOutput.h"

#include "Library/Source/Crypto/CCrc32.h"

#include <vector>

namespace
{
constexpr size_t kSignatureSize = 8;

uint32_t ReadBigEndian(const unsigned char* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// Every chunk after the signature: a big-endian length, the type, the data, and the CRC-32 of type and data.
void MendChecksums(std::vector<unsigned char>& bytes)
{
    size_t at = kSignatureSize;
    while (at + 12 <= bytes.size())
    {
        const uint64_t checked = 4 + uint64_t(ReadBigEndian(bytes.data() + at));
        if (at + 4 + checked + 4 > bytes.size())
            return;
        const uint32_t crc = Library::CCrc32::Compute(bytes.data() + at + 4, static_cast<unsigned int>(checked), 0);
        for (size_t i = 0; i < 4; ++i)
            bytes[at + 4 + checked + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
        at += 4 + checked + 4;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> bytes(data, data + size);
    MendChecksums(bytes);
    MorvaFuzz::TakePixels(CLowLzw::PngUncompress(bytes.data(), static_cast<unsigned int>(bytes.size())));
    return 0;
}
