#pragma once

#include "MapReader/Source/MapReader/Logistic/LogisticAttribute.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A logistics record of the ".lat" file, little-endian:
//
//   0  u32  flags: bits 0-1 delivery, 2-3 truck, 4-5 toll direction, 6-31 carried along
//   4  u8   N, the number of attribute entries
//   5       N entries: u8 (bit 7 a time domain follows, bits 0-6 type), u16 vehicle mask, u32 value word
//           (bits 30-31 direction, 0-29 value), then u32 time-domain offset when bit 7 is set
namespace MapReader::LogisticReader
{
constexpr size_t kHeaderSize = 5;
constexpr size_t kLongestEntry = 11;

struct LogisticHeader
{
    uint32_t m_nFlags = 0;
    uint8_t m_nCount = 0;
};

LogisticHeader DecodeLogisticHeader(const std::vector<uint8_t>& bytes);
// count entries; Library::IStream<signed char>::out_of_range when the bytes end before them. The time domain of an
// entry is its own offset when not 0, else for the types 18, 21 and 22 the low 24 bits of its value word.
std::vector<CLogisticAttribute> DecodeLogisticAttributes(const std::vector<uint8_t>& bytes, uint8_t count);
}  // namespace MapReader::LogisticReader
