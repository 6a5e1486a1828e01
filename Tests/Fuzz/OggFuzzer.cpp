// Feeds arbitrary bytes to the Ogg Vorbis decoder: nothing, or PCM of whole 16-bit frames in buffers of at most
// 16384 bytes (a hole in the stream ends one early).
#include "Audio/Source/Audio/Decoders/COggDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto pcm = Audio::COggDecoder::Decode(data, uint32_t(size));
    if (!pcm)
        return 0;
    if (pcm->buffers.empty() || pcm->wBitsPerSample != 16 || pcm->nBlockAlign != 2 * pcm->nChannels)
        std::abort();
    for (const auto& buffer : pcm->buffers)
        if (buffer.size == 0 || buffer.size > Audio::COggDecoder::kBlockBytes)
            std::abort();
    if (pcm->ByteCount() % pcm->nBlockAlign != 0)
        std::abort();
    return 0;
}
