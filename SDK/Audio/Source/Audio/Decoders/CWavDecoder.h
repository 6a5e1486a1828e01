#pragma once

#include "PAL/Sound/LowSoundPCM.h"

#include <cstdint>
#include <memory>

namespace Audio
{
// What a WAVE format chunk of linear PCM says.
struct WAVEFORMATHEADER
{
    uint16_t wFormatTag = 0;
    uint32_t nChannels = 0;
    uint32_t nSamplesPerSec = 0;
    uint16_t wBitsPerSample = 0;
    uint32_t nBlockAlign = 0;
    uint32_t nAvgBytesPerSec = 0;
    bool bExtensible = false;
};

// Walks the RIFF header and the format chunks of a WAVE file of size bytes: "RIFF", a size, "WAVE", one or more
// "fmt " chunks of at least 16 bytes, then the "data" chunk header. Fills header from the last linear-PCM format
// chunk (the byte rate computed, not read) and leaves cursor behind the last chunk header read: on success the
// first sample byte. False for any other layout or a chunk that runs past the end.
//
//   offset  size
//   0       4     "RIFF"
//   4       4     RIFF size (not read)
//   8       4     "WAVE"
//   12      4+4   chunk code and payload size; payloads are padded to an even length
bool ReadWavHeader(const uint8_t* data, uint32_t size, WAVEFORMATHEADER& header, const uint8_t*& cursor);

// RIFF WAVE files of linear PCM in memory to one buffer of PCM: every byte after the "data" chunk header, cut to
// whole frames (the chunk's own size is not read). Empty for a header it does not accept or a format without
// channels, rate, sample size or frame size.
class CWavDecoder
{
public:
    CWavDecoder() = delete;
    static std::shared_ptr<PAL::Sound::LowSoundPCM> Decode(const uint8_t* data, uint32_t size);
};
}  // namespace Audio
