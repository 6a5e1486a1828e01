#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <cstdint>

namespace Search
{
// How the token records and names of one entry type are stored; one per type in the pack's info section. The
// stored record is 12 bytes (7 before version word 3: without m_hasParentIndex and m_parentType):
//
//   0 m_tokenDataSize  1 m_targetSize  2 m_hasCoarsePosition  3 m_hasTokenData  4 m_hasLanguage  5 m_reduceFlag
//   6 m_hasParentIndex  7-10 m_parentType (u32)  11 m_hasMultilangNames
struct SearchDataInfo
{
    uint8_t m_tokenDataSize = 15;  // bytes of one token record: the stride of the type's token section
    uint8_t m_targetSize = 4;      // bytes (1 to 4) of the target index that starts a token record
    uint8_t m_hasCoarsePosition = 0;
    uint8_t m_hasTokenData = 0;
    uint8_t m_hasLanguage = 0;
    uint8_t m_reduceFlag = 1;
    uint8_t m_hasParentIndex = 0;
    uint32_t m_parentType = 0;  // SearchData::Type of the parent index the token records carry
    uint8_t m_hasMultilangNames = 1;

    // Without a token section a type's token index is its entry index.
    bool HasTokenSection() const { return m_hasCoarsePosition != 0 || m_hasTokenData != 0 || m_hasLanguage != 0; }
    // The bytes the announced fields take.
    uint32_t FieldBytes() const
    {
        return m_targetSize + (m_hasTokenData != 0 ? 1u : 0u) + (m_hasLanguage != 0 ? 2u : 0u) +
               (m_hasCoarsePosition != 0 ? 4u : 0u) + (m_hasParentIndex != 0 ? 4u : 0u);
    }
};
}  // namespace Search
