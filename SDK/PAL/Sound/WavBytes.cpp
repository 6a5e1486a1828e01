/*
 * Builds the header field by field, writing numbers low byte first whatever the host's byte order.
 */
#include "PAL/Sound/WavBytes.h"

namespace PAL::Sound
{
namespace
{
void Append(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::string RiffWaveHeader(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataBytes)
{
    // Sample sizes round up to whole bytes: 2 channels of 12 bits make 4-byte frames.
    const uint16_t blockAlign = uint16_t(channels * ((bits + 7) / 8));
    std::string header = "RIFF";
    // The 44 header bytes less the 8 of "RIFF" and this field.
    Append(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    Append(header, 16, 4);
    Append(header, 1, 2);  // linear PCM
    Append(header, channels, 2);
    Append(header, rate, 4);
    Append(header, rate * blockAlign, 4);
    Append(header, blockAlign, 2);
    Append(header, bits, 2);
    header += "data";
    Append(header, dataBytes, 4);
    return header;
}
}  // namespace PAL::Sound
