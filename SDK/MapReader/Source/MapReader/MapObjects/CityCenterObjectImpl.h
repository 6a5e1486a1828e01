#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/BaseComparableObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterType.h"
#include "MapReader/Source/MapReader/MapObjects/KindVisitor.h"

#include <cstdint>
#include <tuple>

namespace MapReader
{
// One city centre: the map's code, its level, its type and the offset of its record. Ordered by packed code,
// level, type and offset (both unsigned).
//
//   byte form: 18, code (4), level (1), type (1), offset (4)
//   dump:      "CityCenterId: [iso=svk][lod=1][city_type=CityAllCapital],offset=500"
class CCityCenterIdImpl final : public CBaseComparableObjectId<CCityCenterIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::CityCenter;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::CityCenter;

    static CObjectId Create(const Library::CIso& iso, const Lod& lod, ECityCentersType type, uint32_t offset)
    {
        return Make(iso, lod, type, offset);
    }
    // The id of a byte form after its kind byte; the invalid id for anything but the whole form.
    static CObjectId Read(CIdByteReader& bytes);

    CCityCenterIdImpl(this_is_private, const Library::CIso& iso, const Lod& lod, ECityCentersType type, uint32_t offset)
        : m_iso(iso), m_lod(lod), m_type(type), m_nOffset(offset)
    {
    }

    const Library::CIso& GetIso() const { return m_iso; }
    const Lod& GetLod() const { return m_lod; }
    ECityCentersType GetCityType() const { return m_type; }
    uint32_t GetOffset() const { return m_nOffset; }

    auto Key() const { return std::tuple(m_iso.GetPacked(), m_lod, m_type, m_nOffset); }
    CIdByteStream Serialize() const override;
    Root::CString Dump() const override;

private:
    Library::CIso m_iso;
    Lod m_lod;
    ECityCentersType m_type;
    uint32_t m_nOffset;
};

// One tile of city centres: the map's code, its level and its offset. Ordered by packed code, level and offset
// (signed).
//
//   byte form: 1, code (4), level (1), offset (4); never rebuilt from bytes
//   dump:      "CityCenterTileId: [iso=svk][lod=1][id_type=CityCenterTile],offset=500", the offset unsigned
class CCityCenterTileIdImpl final : public CBaseComparableObjectId<CCityCenterTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::CityCenterTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::CityCenterTile;

    // The offset is kept as the signed number of the same bits.
    static CObjectId Create(const Library::CIso& iso, const Lod& lod, uint32_t offset)
    {
        return Make(iso, lod, static_cast<int32_t>(offset));
    }

    CCityCenterTileIdImpl(this_is_private, const Library::CIso& iso, const Lod& lod, int32_t offset)
        : m_iso(iso), m_lod(lod), m_nOffset(offset)
    {
    }

    const Library::CIso& GetIso() const { return m_iso; }
    const Lod& GetLod() const { return m_lod; }
    int32_t GetOffset() const { return m_nOffset; }

    auto Key() const { return std::tuple(m_iso.GetPacked(), m_lod, m_nOffset); }
    CIdByteStream Serialize() const override;
    Root::CString Dump() const override;

private:
    Library::CIso m_iso;
    Lod m_lod;
    int32_t m_nOffset;
};

using CCityCenterIdVisitor = CKindVisitor<CCityCenterIdImpl>;
}  // namespace MapReader
