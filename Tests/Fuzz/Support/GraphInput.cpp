/*
 * Converts between raw fuzz bytes and the graph input; Decode copies no file bytes, so its result
 * is valid only while data lives.
 */
#include "Fuzz/Support/GraphInput.h"

#include <cstring>

namespace MorvaFuzz::GraphInput
{
bool Decode(const uint8_t* data, size_t size, TInput& input)
{
    if (size < kFileAt)
        return false;
    input.level = data[0];
    // The offsets start at unaligned bytes 1 and 5, hence memcpy rather than a cast. Exactly nine
    // bytes decode to an empty file.
    std::memcpy(&input.junctionOffset, data + 1, sizeof(int32_t));
    std::memcpy(&input.blockOffset, data + 5, sizeof(int32_t));
    input.file = data + kFileAt;
    input.fileSize = size - kFileAt;
    return true;
}

MorvaTest::Bytes Encode(uint8_t level, int32_t junctionOffset, int32_t blockOffset, const MorvaTest::Bytes& file)
{
    MorvaTest::Bytes bytes(kFileAt);
    bytes[0] = level;
    std::memcpy(bytes.data() + 1, &junctionOffset, sizeof(int32_t));
    std::memcpy(bytes.data() + 5, &blockOffset, sizeof(int32_t));
    bytes.insert(bytes.end(), file.begin(), file.end());
    return bytes;
}
}  // namespace MorvaFuzz::GraphInput
