/*
 * Puts a WAVE file together in a string, little-endian, inner chunks first so that each size is
 * known when it is written.
 */
#include "Support/Audio/WavBuilder.h"

namespace MorvaTest::Audio
{
namespace
{
void Append(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

std::string Chunk(const std::string& code, const std::string& payload)
{
    std::string chunk = code;
    Append(chunk, uint32_t(payload.size()), 4);
    chunk += payload;
    // The pad byte is not counted in the size: a payload of 17 bytes states 17 and takes up 18.
    if (payload.size() % 2 == 1)
        chunk.push_back('\0');
    return chunk;
}
}  // namespace

std::string WavBuilder::Build() const
{
    const uint16_t align = blockAlign.value_or(uint16_t(channels * bits / 8));
    std::string format;
    Append(format, formatTag, 2);
    Append(format, channels, 2);
    Append(format, rate, 4);
    Append(format, byteRate.value_or(rate * align), 4);
    Append(format, align, 2);
    Append(format, bits, 2);
    format.resize(formatSize, '\0');

    std::string body = "WAVE";
    if (dataFirst)
        body += Chunk("data", "");
    body += Chunk("fmt ", format);
    if (!extraChunk.empty())
        body += Chunk(extraChunk, "INFOsome");
    // Written without Chunk, so odd samples get no pad byte and the tail follows them directly.
    body += "data";
    Append(body, uint32_t(samples.size()), 4);
    body += samples + tail;

    std::string file = "RIFF";
    Append(file, uint32_t(body.size()), 4);
    file += body;
    // Cut last, so the sizes in the headers still state the full length.
    if (truncateTo)
        file.resize(*truncateTo);
    return file;
}

std::string CountingSamples(size_t n)
{
    std::string samples;
    for (size_t i = 0; i < n; ++i)
        Append(samples, uint32_t(i), 2);
    return samples;
}
}  // namespace MorvaTest::Audio
