#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataInfo.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"

#include <cstdint>

namespace Search
{
namespace StreamUtils
{
class CByteCursor;
}  // namespace StreamUtils

// A token record of the index as decoded: which entry a word belongs to and how it was matched. Stored, a record
// holds in this order only the fields its type's SearchDataInfo announces, in m_tokenDataSize bytes:
//
//   target (m_targetSize bytes, zero-extended)  token data u8  name variant u8 + language u8
//   coarse position u32 (longitude / 2048 in bits 16-31, latitude / 2048 in bits 0-15)  parent index u32
struct TokenAttributesData
{
    uint32_t m_target = kNone;  // an entry, a multi-parent offset, or 0xFFFFFFFF: every entry of the type
    uint8_t m_tokenData = 0;    // token number in bits 0-3, priority in bits 4-7
    uint8_t m_nameVariant = 0xFF;
    uint8_t m_language = 0;
    uint32_t m_coarsePosition = kNone;
    uint32_t m_parentIndex = kNone;  // of the type info's m_parentType

    // Decodes the fields the info announces from one record at cursor and moves past the whole record; false
    // when the record is not all there. Fields a type does not store keep their values, except that the name
    // variant and language become 0 and the coarse position 0xFFFFFFFF.
    static bool parse(StreamUtils::CByteCursor& cursor, TokenAttributesData& attributes, const SearchDataInfo& info);
};

// Where a type's announced fields lie in its token records, worked out once for a whole block of them.
class CTokenRecordLayout
{
public:
    explicit CTokenRecordLayout(const SearchDataInfo& info);

    // Whether the records hold their fields: a target of 1 to 4 bytes and every field inside the record.
    bool Readable() const { return m_readable; }
    // Decodes one record of a readable layout, as TokenAttributesData::parse does.
    void Read(const uint8_t* record, TokenAttributesData& attributes) const;
    // Decodes only the target, token data, name variant and language, as Read does. Inline: a join scans every
    // record of a word with it.
    void ReadKey(const uint8_t* record, TokenAttributesData& attributes) const;
    // Decodes only the target, as ReadKey does.
    uint32_t ReadTarget(const uint8_t* record) const;

private:
    static constexpr uint8_t kAbsent = 0xFF;

    bool m_readable = false;
    uint8_t m_targetSize = 0;
    // Records of 4 bytes or more: a target of fewer bytes is the low bytes of one 32-bit load.
    bool m_targetInWord = false;
    uint32_t m_targetMask = 0;
    uint8_t m_tokenDataAt = kAbsent;
    uint8_t m_languageAt = kAbsent;
    uint8_t m_coarsePositionAt = kAbsent;
    uint8_t m_parentIndexAt = kAbsent;
};

inline uint32_t CTokenRecordLayout::ReadTarget(const uint8_t* record) const
{
    // One load rather than a shift per byte.
    if (m_targetInWord)
        return StreamUtils::LoadLittleEndian<uint32_t>(record) & m_targetMask;
    uint32_t target = 0;
    for (uint32_t i = m_targetSize; i-- > 0;)
        target = (target << 8) | record[i];
    return target;
}

inline void CTokenRecordLayout::ReadKey(const uint8_t* record, TokenAttributesData& attributes) const
{
    attributes.m_target = ReadTarget(record);
    if (m_tokenDataAt != kAbsent)
        attributes.m_tokenData = record[m_tokenDataAt];
    attributes.m_nameVariant = m_languageAt != kAbsent ? record[m_languageAt] : 0;
    attributes.m_language = m_languageAt != kAbsent ? record[m_languageAt + 1] : 0;
}
}  // namespace Search
