/*
 * Builds road and road tile ids and prints them, and converts road ids to and from bytes. A road
 * id is made from its fields alone, while a tile id also needs the loaded map, whose version
 * becomes part of its key.
 */
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"

namespace MapReader
{
CObjectId CRoadIdImpl::Read(CIdByteReader& bytes)
{
    Lod lod(0);
    Library::CIso iso;
    uint32_t offset = 0;
    // The level comes first in the bytes, as in Serialize, although Create takes it last.
    bytes >> lod >> iso >> offset;
    return bytes.Complete() ? Create(iso, offset, lod) : CObjectId();
}

CIdByteStream CRoadIdImpl::Serialize() const
{
    CIdByteStream bytes;
    bytes << kType << m_lod << m_iso << m_nOffset;
    return bytes;
}

Root::CString CRoadIdImpl::Dump() const
{
    Root::CString text("RoadId: ");
    text << m_iso << m_lod << ",offset=" << m_nOffset;
    return text;
}

CObjectId CRoadTileIdImpl::Create(IMapServices& maps, const Library::CIso& iso, const Lod& lod,
                                  TElementType::EType type, int32_t offset)
{
    const std::shared_ptr<const CMMFMap> map = maps.FindMap(iso);
    const MAPHEADER* header = map ? map->GetMapHeader() : nullptr;
    // Covers both a map that is not found and one without a header, since neither can supply a
    // version.
    if (!header)
        return {};
    return Make(iso, lod, type, offset, header->m_dwVersion);
}

Root::CString CRoadTileIdImpl::Dump() const
{
    Root::CString text("RoadRectangleId: ");
    text << m_iso << m_lod << ",type=" << static_cast<int32_t>(m_type) << ",offset=" << m_nOffset
         << ",map_version=" << m_nMapVersion;
    return text;
}
}  // namespace MapReader
