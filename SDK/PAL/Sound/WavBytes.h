#pragma once

#include <cstdint>
#include <string>

namespace PAL::Sound
{
// The 44 bytes that start a canonical RIFF WAVE file of linear PCM: "RIFF", the size, "WAVE", a 16-byte "fmt "
// chunk and the header of a "data" chunk of dataBytes bytes.
std::string RiffWaveHeader(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t dataBytes);
}  // namespace PAL::Sound
