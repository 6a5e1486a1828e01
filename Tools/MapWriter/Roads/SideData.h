#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// A road's side-data record: little-endian 32-bit words, the tag in bits 28-31 and the value in bits 0-27, in the
// order given (a reader stops at a tag lower than the one before), closed by a 0 word unless left open.
namespace MapWriter
{
struct SideDataWord
{
    uint8_t tag = 0;
    uint32_t value = 0;
};

Bytes EncodeSideDataRecord(const std::vector<SideDataWord>& words, bool closed = true);
}  // namespace MapWriter
