#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributesData.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"

namespace Search
{
bool TokenAttributesData::parse(StreamUtils::CByteCursor& cursor, TokenAttributesData& attributes,
                                const SearchDataInfo& info)
{
    if (cursor.Remaining() < info.m_tokenDataSize || info.m_tokenDataSize < info.FieldBytes())
        return false;
    StreamUtils::CByteCursor record(cursor.Position(), cursor.Position() + info.m_tokenDataSize);
    cursor.Skip(info.m_tokenDataSize);
    if (!record.ReadUnsigned(attributes.m_target, info.m_targetSize))
        return false;
    if (info.m_hasTokenData != 0)
        record.Read(attributes.m_tokenData);
    if (info.m_hasLanguage != 0)
    {
        record.Read(attributes.m_nameVariant);
        record.Read(attributes.m_language);
    }
    else
    {
        attributes.m_nameVariant = 0;
        attributes.m_language = 0;
    }
    if (info.m_hasCoarsePosition != 0)
        record.Read(attributes.m_coarsePosition);
    else
        attributes.m_coarsePosition = kNone;
    if (info.m_hasParentIndex != 0)
        record.Read(attributes.m_parentIndex);
    return true;
}
}  // namespace Search
