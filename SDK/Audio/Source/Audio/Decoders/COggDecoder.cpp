/*
 * Turns a complete Ogg Vorbis file held in memory into 16-bit PCM blocks, using Tremor. Decode
 * wraps the caller's bytes in an OggFile, takes the format from the stream, then pulls samples
 * until a block stays empty. Tremor fetches its input through ReadMemory, which moves the position
 * in the shared MemorySource. The input is not copied, so it must stay valid until Decode returns.
 */
#include "Audio/Source/Audio/Decoders/COggDecoder.h"

#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cstring>

namespace Audio
{
namespace
{
// The whole file in memory as Tremor's data source; not seekable, like a stream.
struct MemorySource
{
    const uint8_t* data;
    size_t size;
    size_t position;
};

size_t ReadMemory(void* out, size_t size, size_t count, void* source)
{
    auto& memory = *static_cast<MemorySource*>(source);
    // Position never passes size, so the subtraction cannot wrap: with 1000 bytes left, a request
    // for 4096 copies 1000, and at the end 0.
    const size_t bytes = std::min(size * count, memory.size - memory.position);
    std::memcpy(out, memory.data + memory.position, bytes);
    memory.position += bytes;
    return size == 0 ? 0 : bytes / size;
}

// The decoder state of one call, always cleared.
class OggFile
{
public:
    OggFile(const uint8_t* data, uint32_t size) : m_source{data, size, 0}
    {
        const ov_callbacks callbacks{&ReadMemory, nullptr, nullptr, nullptr};
        m_bOpen = ov_open_callbacks(&m_source, &m_file, nullptr, 0, callbacks) == 0;
    }
    ~OggFile() { ov_clear(&m_file); }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    bool IsOpen() const { return m_bOpen; }
    OggVorbis_File* File() { return &m_file; }

private:
    // Tremor keeps a pointer to this member, so the object must not be copied or moved while the
    // file is open.
    MemorySource m_source;
    OggVorbis_File m_file{};
    bool m_bOpen = false;
};
}  // namespace

std::shared_ptr<PAL::Sound::LowSoundPCM> COggDecoder::Decode(const uint8_t* data, uint32_t size)
{
    if (!data)
        return nullptr;
    OggFile ogg(data, size);
    if (!ogg.IsOpen())
        return nullptr;
    const vorbis_info* info = ov_info(ogg.File(), -1);
    if (!info || info->channels <= 0 || info->channels > 255 || info->rate <= 0)
        return nullptr;
    auto pcm = std::make_shared<PAL::Sound::LowSoundPCM>();
    pcm->nChannels = uint16_t(info->channels);
    pcm->nSamplesPerSec = uint32_t(info->rate);
    pcm->wBitsPerSample = 16;
    // Bytes per frame: stereo gives 4, and the 255 channels allowed above give 510.
    pcm->nBlockAlign = uint16_t(2 * info->channels);
    pcm->nAvgBytesPerSec = uint32_t(pcm->nBlockAlign) * pcm->nSamplesPerSec;
    while (true)
    {
        PAL::Sound::BufferData block;
        block.data = std::make_unique<uint8_t[]>(kBlockBytes);
        // One ov_read may return less than asked, so it is repeated until the block is full.
        while (block.size < kBlockBytes)
        {
            int link = 0;
            const long got = ov_read(ogg.File(), reinterpret_cast<char*>(block.data.get() + block.size),
                                     int(kBlockBytes - block.size), &link);
            // The end of the stream, or a hole or bad link: the block ends, the next one tries again.
            if (got <= 0)
                break;
            block.size += uint32_t(got);
        }
        if (block.size == 0)
            break;
        pcm->buffers.push_back(std::move(block));
    }
    if (pcm->buffers.empty())
        return nullptr;
    // Whole frames only, should a stream end inside one.
    PAL::Sound::BufferData& last = pcm->buffers.back();
    // With 4-byte frames, 4098 bytes become 4096.
    last.size -= last.size % pcm->nBlockAlign;
    if (last.size == 0)
        pcm->buffers.pop_back();
    return pcm->buffers.empty() ? nullptr : pcm;
}
}  // namespace Audio
