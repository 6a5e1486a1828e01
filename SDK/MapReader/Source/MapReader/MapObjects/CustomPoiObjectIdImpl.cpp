/*
 * Converts the tile id of application-supplied POIs to and from bytes, and to text.
 */
#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"

namespace MapReader
{
CObjectId CSparsePoiTileIdImpl::Read(CIdByteReader& bytes)
{
    Library::LONGRECT area;
    Lod lod(0);
    int16_t provider = 0;
    // The order must match the byte form, whose kind byte is already consumed. Serialize leaves
    // out the provider that is read last here.
    bytes >> area >> lod >> provider;
    return bytes.Complete() ? Create(provider, area, lod) : CObjectId();
}

CIdByteStream CSparsePoiTileIdImpl::Serialize() const
{
    CIdByteStream bytes;
    bytes << kType << m_area << m_lod;
    return bytes;
}

Root::CString CSparsePoiTileIdImpl::Dump() const
{
    Root::CString text("SparsePoiTileId: ");
    text << m_area << m_lod;
    return text;
}
}  // namespace MapReader
