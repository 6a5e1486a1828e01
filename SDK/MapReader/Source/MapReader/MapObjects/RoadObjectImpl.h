#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/MapObjects/BaseComparableObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/KindVisitor.h"

#include <cstdint>
#include <tuple>

namespace MapReader
{
class IMapServices;

// One road of a country map: the map's code, the road's offset in the map's road data and its level of detail.
// Ordered by packed code, offset (unsigned) and level.
//
//   byte form: 12, level (1), code (4), offset (4)
//   dump:      "RoadId: [iso=aut][lod=1],offset=5"
class CRoadIdImpl final : public CBaseComparableObjectId<CRoadIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::Road;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::Road;

    static CObjectId Create(const Library::CIso& iso, uint32_t offset, const Lod& lod)
    {
        return Make(iso, offset, lod);
    }
    // The id of a byte form after its kind byte; the invalid id for anything but the whole form.
    static CObjectId Read(CIdByteReader& bytes);

    CRoadIdImpl(this_is_private, const Library::CIso& iso, uint32_t offset, const Lod& lod)
        : m_iso(iso), m_nOffset(offset), m_lod(lod)
    {
    }

    const Library::CIso& GetIso() const { return m_iso; }
    uint32_t GetOffset() const { return m_nOffset; }
    const Lod& GetLod() const { return m_lod; }

    auto Key() const { return std::tuple(m_iso.GetPacked(), m_nOffset, m_lod); }
    CIdByteStream Serialize() const override;
    Root::CString Dump() const override;

private:
    Library::CIso m_iso;
    uint32_t m_nOffset;
    Lod m_lod;
};

// One tile of roads: the map's code, the level, the element type of its roads, the tile's offset, and the map
// version of the map it was read from, so that tiles of two versions of a map differ. Ordered by packed code,
// level, element type, offset (signed) and map version (unsigned). It is never kept: its byte form is empty.
//
//   dump: "RoadRectangleId: [iso=aut][lod=0],type=1,offset=4096,map_version=7"
class CRoadTileIdImpl final : public CBaseComparableObjectId<CRoadTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::RoadTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::RoadTile;

    // The map version is that of the loaded map of the code; with no map of the code loaded the id is invalid.
    static CObjectId Create(IMapServices& maps, const Library::CIso& iso, const Lod& lod, TElementType::EType type,
                            int32_t offset);

    CRoadTileIdImpl(this_is_private, const Library::CIso& iso, const Lod& lod, TElementType::EType type, int32_t offset,
                    uint32_t mapVersion)
        : m_iso(iso), m_lod(lod), m_type(type), m_nOffset(offset), m_nMapVersion(mapVersion)
    {
    }

    const Library::CIso& GetIso() const { return m_iso; }
    const Lod& GetLod() const { return m_lod; }
    TElementType::EType GetElementType() const { return m_type; }
    int32_t GetOffset() const { return m_nOffset; }
    uint32_t GetMapVersion() const { return m_nMapVersion; }

    auto Key() const { return std::tuple(m_iso.GetPacked(), m_lod, m_type, m_nOffset, m_nMapVersion); }
    CIdByteStream Serialize() const override { return {}; }
    Root::CString Dump() const override;

private:
    Library::CIso m_iso;
    Lod m_lod;
    TElementType::EType m_type;
    int32_t m_nOffset;
    uint32_t m_nMapVersion;
};

using CRoadIdVisitor = CKindVisitor<CRoadIdImpl>;
using CRoadTileIdVisitor = CKindVisitor<CRoadTileIdImpl>;
}  // namespace MapReader
