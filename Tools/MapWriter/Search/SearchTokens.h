#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Search/SearchPackFile.h"

#include <cstdint>
#include <vector>

// The token records of one type: tokenDataSize bytes each, holding in this order only the fields the type's info
// announces, then zero padding:
//
//   target          targetSize bytes (1 to 4)  the entry, a multi-parent offset (bit 31) or 0xFFFFFFFF (every entry)
//   token data      u8   hasTokenData          token number in bits 0-3, priority in bits 4-7
//   name variant    u8   hasLanguage           the matched name's place in the entry's multilingual table
//   language        u8   hasLanguage           the matched name's language index
//   coarse position u32  hasCoarsePosition     SearchCoarseWord
//   parent index    u32  hasParentIndex        the entry's parent of type parentType
namespace MapWriter
{
struct SearchToken
{
    uint32_t target = 0xFFFFFFFF;
    uint8_t tokenData = 0;
    uint8_t nameVariant = 0xFF;
    uint8_t language = 0;
    uint32_t coarsePosition = 0xFFFFFFFF;
    uint32_t parentIndex = 0xFFFFFFFF;
};

// Throws std::invalid_argument when the fields do not fit tokenDataSize.
Bytes EncodeSearchTokens(const SearchTypeInfo& info, const std::vector<SearchToken>& tokens);
}  // namespace MapWriter
