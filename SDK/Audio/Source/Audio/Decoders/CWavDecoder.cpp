/*
 * Turns a WAVE image in memory into a single PCM buffer. Decode has ReadWavHeader walk the chunks,
 * then works from the two things it leaves behind: the format in header and the sample position in
 * cursor. The samples are copied, so the result does not depend on the input bytes afterwards.
 */
#include "Audio/Source/Audio/Decoders/CWavDecoder.h"

#include "PAL/System/CLowMem.h"

namespace Audio
{
namespace
{
constexpr uint32_t kChunkHeader = 8;
constexpr uint32_t kMinimumFormat = 16;

uint16_t U16(const uint8_t* at)
{
    return uint16_t(at[0] | at[1] << 8);
}

uint32_t U32(const uint8_t* at)
{
    // Each byte is widened before its shift, so a top byte of 0x80 or more does not reach the sign
    // bit of an int.
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

bool IsCode(const uint8_t* at, const char (&code)[5])
{
    return at[0] == code[0] && at[1] == code[1] && at[2] == code[2] && at[3] == code[3];
}
}  // namespace

bool ReadWavHeader(const uint8_t* data, uint32_t size, WAVEFORMATHEADER& header, const uint8_t*& cursor)
{
    cursor = data;
    if (size < 12 + kChunkHeader || !IsCode(data, "RIFF") || !IsCode(data + 8, "WAVE"))
        return false;
    uint64_t at = 12;
    const uint8_t* chunk = data + at;
    at += kChunkHeader;
    cursor = data + at;
    // Holds at each test: the 8 header bytes at chunk lie inside the data, first through the size
    // check above, later through the check on next.
    while (IsCode(chunk, "fmt "))
    {
        const uint32_t chunkSize = U32(chunk + 4);
        // Rounds an odd payload up to its pad byte: 17 moves on by 18, 16 by 16. In 64 bits a huge
        // chunk size cannot wrap around and pass the check below.
        const uint64_t next = at + ((uint64_t(chunkSize) + 1) & ~uint64_t(1));
        if (chunkSize < kMinimumFormat || next + kChunkHeader > size)
            return false;
        const uint8_t* format = data + at;
        // Other formats leave header alone, so with no PCM chunk at all the tag stays 0 and Decode
        // refuses the file.
        if (U16(format) == 1)
        {
            header = WAVEFORMATHEADER{};
            header.wFormatTag = 1;
            header.nChannels = U16(format + 2);
            header.nSamplesPerSec = U32(format + 4);
            header.nBlockAlign = U16(format + 12);
            header.wBitsPerSample = U16(format + 14);
            header.nAvgBytesPerSec = header.nSamplesPerSec * header.nBlockAlign;
        }
        chunk = data + next;
        at = next + kChunkHeader;
        cursor = data + at;
    }
    return IsCode(chunk, "data");
}

std::shared_ptr<PAL::Sound::LowSoundPCM> CWavDecoder::Decode(const uint8_t* data, uint32_t size)
{
    WAVEFORMATHEADER header;
    const uint8_t* cursor = nullptr;
    if (!data || !ReadWavHeader(data, size, header, cursor) || header.wFormatTag != 1)
        return nullptr;
    // A zero in the format would divide by zero in the sinks.
    if (header.nChannels == 0 || header.nChannels > 0xFFFF || header.nSamplesPerSec == 0 ||
        header.wBitsPerSample == 0 || header.nBlockAlign == 0 || header.nBlockAlign > 0xFFFF)
        return nullptr;
    auto pcm = std::make_shared<PAL::Sound::LowSoundPCM>();
    // The range checks above make this cast and the one for nBlockAlign lossless.
    pcm->nChannels = uint16_t(header.nChannels);
    pcm->nSamplesPerSec = header.nSamplesPerSec;
    pcm->wBitsPerSample = header.wBitsPerSample;
    pcm->nAvgBytesPerSec = header.nAvgBytesPerSec;
    pcm->nBlockAlign = uint16_t(header.nBlockAlign);
    // The cursor is at most at the end of the data, so this cannot wrap. With 10 bytes left and
    // frames of 4, the next line keeps 8; with none left the result still holds one empty buffer.
    uint32_t bytes = size - uint32_t(cursor - data);
    bytes -= bytes % header.nBlockAlign;
    PAL::Sound::BufferData buffer;
    buffer.size = bytes;
    buffer.data = std::make_unique<uint8_t[]>(bytes);
    if (bytes > 0)
        CLowMem::MemCpy(buffer.data.get(), cursor, bytes);
    pcm->buffers.push_back(std::move(buffer));
    return pcm;
}
}  // namespace Audio
