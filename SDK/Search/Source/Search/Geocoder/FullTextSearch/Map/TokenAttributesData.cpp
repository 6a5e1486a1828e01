/*
 * Turns the field flags of a type into byte offsets and decodes token records through them. The
 * parse method builds a layout for each record it reads, while code that reads a block builds one
 * layout and calls Read for every record.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributesData.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"

namespace Search
{
bool TokenAttributesData::parse(StreamUtils::CByteCursor& cursor, TokenAttributesData& attributes,
                                const SearchDataInfo& info)
{
    // Failing here leaves the cursor where it was.
    if (cursor.Remaining() < info.m_tokenDataSize || info.m_tokenDataSize < info.FieldBytes())
        return false;
    const uint8_t* record = cursor.Position();
    cursor.Skip(info.m_tokenDataSize);
    const CTokenRecordLayout layout(info);
    // With the sizes compared above, only a target size outside 1 to 4 fails here, and the cursor
    // is then already past the record.
    if (!layout.Readable())
        return false;
    layout.Read(record, attributes);
    return true;
}

CTokenRecordLayout::CTokenRecordLayout(const SearchDataInfo& info)
    : m_readable(info.m_targetSize >= 1 && info.m_targetSize <= 4 && info.m_tokenDataSize >= info.FieldBytes()),
      m_targetSize(info.m_targetSize)
{
    // The fields take at most 15 bytes: no offset is taken for kAbsent.
    uint8_t at = m_targetSize;
    const auto place = [&at](uint8_t stored, uint8_t& offset, uint8_t size)
    {
        if (stored == 0)
            return;
        offset = at;
        at = static_cast<uint8_t>(at + size);
    };
    if (!m_readable)
        return;
    // The 32-bit load would run past the end of a shorter record.
    m_targetInWord = info.m_tokenDataSize >= 4;
    // Three bytes give 0xFFFFFF; four are set apart because shifting a 32-bit value by 32 is
    // undefined.
    m_targetMask = m_targetSize == 4 ? 0xFFFFFFFFu : (1u << (8 * m_targetSize)) - 1;
    // These calls must follow the stored order, as each field starts where the last one ended:
    // after a 3-byte target with all fields stored, the offsets are 3, 4, 6 and 10.
    place(info.m_hasTokenData, m_tokenDataAt, 1);
    place(info.m_hasLanguage, m_languageAt, 2);
    place(info.m_hasCoarsePosition, m_coarsePositionAt, 4);
    place(info.m_hasParentIndex, m_parentIndexAt, 4);
}

void CTokenRecordLayout::Read(const uint8_t* record, TokenAttributesData& attributes) const
{
    ReadKey(record, attributes);
    // Written even when absent, so attributes reused for another record do not keep an old
    // position.
    attributes.m_coarsePosition = m_coarsePositionAt != kAbsent
                                      ? StreamUtils::LoadLittleEndian<uint32_t>(record + m_coarsePositionAt)
                                      : kNone;
    if (m_parentIndexAt != kAbsent)
        attributes.m_parentIndex = StreamUtils::LoadLittleEndian<uint32_t>(record + m_parentIndexAt);
}
}  // namespace Search
