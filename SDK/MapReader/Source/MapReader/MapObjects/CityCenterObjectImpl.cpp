/*
 * Gives city-centre ids and their tile ids a byte form and a readable dump, and rebuilds a centre
 * id from bytes. Both Serialize methods put the kind first, while Read expects that byte to be
 * consumed already and takes the remaining fields in the order in which they were written.
 */
#include "MapReader/Source/MapReader/MapObjects/CityCenterObjectImpl.h"

namespace MapReader
{
CObjectId CCityCenterIdImpl::Read(CIdByteReader& bytes)
{
    Library::CIso iso;
    Lod lod(0);
    ECityCentersType type = ECityCentersType::UnknownType;
    uint32_t offset = 0;
    bytes >> iso >> lod >> type >> offset;
    // Create runs only if Complete holds, so the placeholder values above never end up in an id.
    return bytes.Complete() ? Create(iso, lod, type, offset) : CObjectId();
}

CIdByteStream CCityCenterIdImpl::Serialize() const
{
    CIdByteStream bytes;
    bytes << kType << m_iso << m_lod << m_type << m_nOffset;
    return bytes;
}

Root::CString CCityCenterIdImpl::Dump() const
{
    Root::CString text("CityCenterId: ");
    text << m_iso << m_lod << m_type << ",offset=" << m_nOffset;
    return text;
}

CIdByteStream CCityCenterTileIdImpl::Serialize() const
{
    CIdByteStream bytes;
    bytes << kType << m_iso << m_lod << m_nOffset;
    return bytes;
}

Root::CString CCityCenterTileIdImpl::Dump() const
{
    Root::CString text("CityCenterTileId: ");
    // The cast prints the offset's bits as unsigned: a stored -1 appears as 4294967295.
    text << m_iso << m_lod << kType << ",offset=" << static_cast<uint32_t>(m_nOffset);
    return text;
}
}  // namespace MapReader
