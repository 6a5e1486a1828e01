// Feeds arbitrary bytes to the WAVE header reader and decoder: a refused header gives nothing, an accepted one PCM
// of whole frames that never holds more than the input had after its header.
#include "Audio/Source/Audio/Decoders/CWavDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Audio::WAVEFORMATHEADER header;
    const uint8_t* cursor = nullptr;
    const bool accepted = Audio::ReadWavHeader(data, uint32_t(size), header, cursor);
    if (accepted && (cursor < data || cursor > data + size))
        std::abort();
    const auto pcm = Audio::CWavDecoder::Decode(data, uint32_t(size));
    if (!pcm)
        return 0;
    if (!accepted || pcm->nBlockAlign == 0 || pcm->nChannels == 0 || pcm->nSamplesPerSec == 0 ||
        pcm->ByteCount() > size - size_t(cursor - data) || pcm->ByteCount() % pcm->nBlockAlign != 0)
        std::abort();
    return 0;
}
