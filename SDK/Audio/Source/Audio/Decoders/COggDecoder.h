#pragma once

#include "PAL/Sound/LowSoundPCM.h"

#include <cstdint>
#include <memory>

namespace Audio
{
// Ogg Vorbis in memory to 16-bit PCM through Tremor, the integer Vorbis decoder, in buffers of 16384 bytes (the
// last holds the rest). A hole or a bad link ends the current buffer early; decoding ends at the first buffer that
// gets no byte. Empty for a stream that does not open, has no stream info or yields no sample at all.
class COggDecoder
{
public:
    COggDecoder() = delete;
    static constexpr uint32_t kBlockBytes = 16384;
    static std::shared_ptr<PAL::Sound::LowSoundPCM> Decode(const uint8_t* data, uint32_t size);
};
}  // namespace Audio
