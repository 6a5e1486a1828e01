#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/BaseComparableObjectId.h"

#include <cstdint>
#include <tuple>

namespace MapReader
{
// The two area kinds: an area tile of one level of a map, and an area rectangle of such a tile. Both name their
// object by the map's code, the level as a plain number, the offset of the object's data in the map's area file
// of that level and the map's version. Ordered by packed code, level, offset (signed) and map version (unsigned).
// T declares kType, kFamily and kLabel.
//
//   byte form: kind byte, code (4), level (4), offset (4), map version (4); never rebuilt from bytes
//   dump:      kLabel "[iso=svk],lod=[lod=2],offset=1234"
template <class T> class CAreaIdImpl : public CBaseComparableObjectId<T>
{
public:
    static CObjectId Create(const Library::CIso& iso, int32_t lod, int32_t offset, uint32_t mapVersion)
    {
        return CBaseComparableObjectId<T>::Make(iso, lod, offset, mapVersion);
    }

    CAreaIdImpl(this_is_private, const Library::CIso& iso, int32_t lod, int32_t offset, uint32_t mapVersion)
        : m_iso(iso), m_nLevel(lod), m_nOffset(offset), m_nMapVersion(mapVersion)
    {
    }

    const Library::CIso& GetIso() const { return m_iso; }
    int32_t GetOffset() const { return m_nOffset; }
    // Throws std::out_of_range for a level outside 0 to 3.
    Lod GetLod() const { return Lod::FromNew(m_nLevel); }

    auto Key() const { return std::tuple(m_iso.GetPacked(), m_nLevel, m_nOffset, m_nMapVersion); }
    CIdByteStream Serialize() const override
    {
        CIdByteStream bytes;
        bytes << T::kType << m_iso << m_nLevel << m_nOffset << m_nMapVersion;
        return bytes;
    }
    // Writes the level as stored, so that a dump never throws.
    Root::CString Dump() const override
    {
        Root::CString text(T::kLabel);
        text << m_iso << ",lod=[lod=" << m_nLevel << "],offset=" << m_nOffset;
        return text;
    }

private:
    Library::CIso m_iso;
    int32_t m_nLevel;
    int32_t m_nOffset;
    uint32_t m_nMapVersion;
};

class CAreaTileIdImpl final : public CAreaIdImpl<CAreaTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::AreaTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::AreaTile;
    static constexpr const char* kLabel = "AreaTileId: ";

    using CAreaIdImpl::CAreaIdImpl;
};

class CAreaRectIdImpl final : public CAreaIdImpl<CAreaRectIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::AreaRect;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::Area;
    static constexpr const char* kLabel = "AreaRectId: ";

    using CAreaIdImpl::CAreaIdImpl;
};
}  // namespace MapReader
