/*
 * Folds attribute values into two 32-bit words, with a position table choosing word and shift.
 */
#include "MapWriter/Roads/RoadAttributes.h"

#include <stdexcept>

namespace MapWriter
{
AttributeWords PackAttributes(const AttributePositions& positions, const std::map<int, uint32_t>& values)
{
    AttributeWords words;
    for (const auto& [attribute, value] : values)
    {
        const uint8_t position = positions.at(static_cast<size_t>(attribute));
        if (position >= 64)
        {
            throw std::invalid_argument("attribute absent from the mask");
        }
        // Position 37 means word 1, shift 5; the unmasked OR relies on values fitting their
        // fields.
        uint32_t& word = position < 32 ? words.word0 : words.word1;
        word |= value << (position % 32);
    }
    return words;
}
}  // namespace MapWriter
