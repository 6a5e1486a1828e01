#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace PAL::Sound
{
// One piece of PCM bytes: size valid bytes at data, owned.
struct BufferData
{
    uint32_t size = 0;
    std::unique_ptr<uint8_t[]> data;
};

// Decoded sound: interleaved signed little-endian samples (unsigned for 8 bits), packed, in one or more buffers
// played in order. The decoders make it, the outputs and the sinks only read it.
struct LowSoundPCM
{
    std::vector<BufferData> buffers;
    uint16_t nChannels = 0;
    uint32_t nSamplesPerSec = 0;
    uint16_t wBitsPerSample = 0;
    uint32_t nAvgBytesPerSec = 0;
    uint16_t nBlockAlign = 0;  // bytes per frame, all channels

    uint64_t ByteCount() const
    {
        uint64_t bytes = 0;
        for (const BufferData& buffer : buffers)
            bytes += buffer.size;
        return bytes;
    }
    // Milliseconds of sound; 0 for a block without a usable format.
    uint64_t DurationMs() const
    {
        const uint64_t bytesPerSecond = uint64_t(nSamplesPerSec) * nBlockAlign;
        return bytesPerSecond == 0 ? 0 : ByteCount() * 1000 / bytesPerSecond;
    }
};
}  // namespace PAL::Sound
