/*
 * Packs tagged 28-bit values into 32-bit words. The two word builders check their own fields and
 * return words that pass the encoder's range check. The encoder does not sort, so tag order is up
 * to the caller.
 */
#include "MapWriter/Roads/SideData.h"

#include <stdexcept>

namespace MapWriter
{
Bytes EncodeSideDataRecord(const std::vector<SideDataWord>& words, bool closed)
{
    Bytes out;
    for (const SideDataWord& word : words)
    {
        if (word.tag > SideDataLayout::kMaxTag || word.value > SideDataLayout::kMaxValue)
            throw std::invalid_argument("side-data word: tag or value too wide");
        AppendLittleEndian(out, static_cast<uint32_t>(word.tag) << 28 | word.value);
    }
    // The closing word has the same bits as tag 0 with value 0.
    if (closed)
        AppendLittleEndian(out, uint32_t{0});
    return out;
}

SideDataWord ConditionalSpeedWord(uint32_t nameOffset, uint8_t speedCode)
{
    if (nameOffset > 0x3FFFFF || speedCode > 31)
        throw std::invalid_argument("conditional speed word: offset or speed code too wide");
    // Speed code 5 with offset 0x10 gives 0x01400010, stored as 0x71400010 once the tag is added.
    return {kConditionalSpeedTag, static_cast<uint32_t>(speedCode) << 22 | nameOffset};
}

SideDataWord DirectionInTimeWord(uint32_t nameOffset, uint8_t directionCode)
{
    if (nameOffset > 0x3FFFFFF || directionCode > 3)
        throw std::invalid_argument("direction-in-time word: offset or direction code too wide");
    return {kDirectionInTimeTag, static_cast<uint32_t>(directionCode) << 26 | nameOffset};
}
}  // namespace MapWriter
