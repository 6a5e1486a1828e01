#pragma once

#include <cstdint>
#include <vector>

namespace Morva::Audio
{
// One decoded buffer of a sound: interleaved signed linear samples (unsigned at 8 bits), little-endian, packed.
struct PCMData
{
    std::vector<std::uint8_t> data;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t averageBytesPerSecond = 0;
    // Bytes per frame, all channels.
    std::uint16_t blockAlign = 0;
};
}  // namespace Morva::Audio
