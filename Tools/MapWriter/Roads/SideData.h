#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// A road's side-data record: little-endian 32-bit words, the tag in bits 28-31 and the value in bits 0-27, in the
// order given (a reader stops at a tag lower than the one before), closed by a 0 word unless left open.
namespace MapWriter
{
struct SideDataLayout
{
    static constexpr uint8_t kMaxTag = 15;
    static constexpr uint32_t kMaxValue = 0x0FFFFFFF;
    // A reader keeps the first six street-name words of a record and drops the rest.
    static constexpr size_t kMaxStreetNames = 6;
};

// A street name: the value is the name's record offset in the name file.
inline constexpr uint8_t kStreetNameTag = 0;
// A further name, the first of them the road's numbers ("A8|E80"): the value is the name's record offset.
inline constexpr uint8_t kFurtherNameTag = 1;
// The road's lanes: the value is its lane record's offset in the sign file (the level-2 file of united maps).
inline constexpr uint8_t kLanesTag = 2;
// The road's signposts: the value is its sign record's offset in the sign file (the level-2 file of united maps).
inline constexpr uint8_t kSignpostsTag = 3;
// The road's truck restrictions: the value is its record offset in the logistics file (".lat").
inline constexpr uint8_t kLogisticTag = 6;

struct SideDataWord
{
    uint8_t tag = 0;
    uint32_t value = 0;
};

Bytes EncodeSideDataRecord(const std::vector<SideDataWord>& words, bool closed = true);

// Time words, each a side-data word of its tag; std::invalid_argument for a field too wide.
//   tag 7, conditional speed:  bits 0-21 the condition's name offset, bits 22-26 the speed code
//   tag 8, direction in time:  bits 0-25 the time domain's name-file offset, bits 26-27 the direction code
inline constexpr uint8_t kConditionalSpeedTag = 7;
inline constexpr uint8_t kDirectionInTimeTag = 8;
SideDataWord ConditionalSpeedWord(uint32_t nameOffset, uint8_t speedCode);
SideDataWord DirectionInTimeWord(uint32_t nameOffset, uint8_t directionCode);
}  // namespace MapWriter
