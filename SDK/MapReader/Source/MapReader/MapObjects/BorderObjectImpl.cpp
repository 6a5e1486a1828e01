/*
 * Converts a border tile id to and from its byte form and to text; Read takes the fields in the
 * order Serialize writes them after the kind byte, so the two must change together.
 */
#include "MapReader/Source/MapReader/MapObjects/BorderObjectImpl.h"

namespace MapReader
{
CObjectId BorderTileIdImpl::Read(CIdByteReader& bytes)
{
    Lod lod(0);
    int32_t offset = 0;
    int32_t size = 0;
    uint32_t mapVersion = 0;
    bytes >> lod >> offset >> size >> mapVersion;
    return bytes.Complete() ? Create(lod, offset, size, mapVersion) : CObjectId();
}

CIdByteStream BorderTileIdImpl::Serialize() const
{
    CIdByteStream bytes;
    bytes << kType << m_lod << m_nOffset << m_nSize << m_nMapVersion;
    return bytes;
}

Root::CString BorderTileIdImpl::Dump() const
{
    Root::CString text("BorderTileId: ");
    text << m_lod << ",offset=" << m_nOffset;
    return text;
}
}  // namespace MapReader
