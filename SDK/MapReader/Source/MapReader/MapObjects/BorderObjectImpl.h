#pragma once

#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/BaseComparableObjectId.h"

#include <cstdint>
#include <tuple>

namespace MapReader
{
// One tile of country borders of the world map ("wcl"): its level, offset and data size, and the world map's
// version. Ordered by level, offset (signed) and map version (unsigned); the size takes no part but travels in
// the byte form.
//
//   byte form: 11, level (1), offset (4), size (4), map version (4)
//   dump:      "BorderTileId: [lod=2],offset=100"
class BorderTileIdImpl final : public CBaseComparableObjectId<BorderTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::BorderTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::BorderTile;

    static CObjectId Create(const Lod& lod, int32_t offset, int32_t size, uint32_t mapVersion)
    {
        return Make(lod, offset, size, mapVersion);
    }
    // The id of a byte form after its kind byte; the invalid id for anything but the whole form.
    static CObjectId Read(CIdByteReader& bytes);

    BorderTileIdImpl(this_is_private, const Lod& lod, int32_t offset, int32_t size, uint32_t mapVersion)
        : m_lod(lod), m_nOffset(offset), m_nSize(size), m_nMapVersion(mapVersion)
    {
    }

    const Lod& GetLod() const { return m_lod; }
    int32_t GetOffset() const { return m_nOffset; }
    int32_t GetSize() const { return m_nSize; }

    auto Key() const { return std::tuple(m_lod, m_nOffset, m_nMapVersion); }
    CIdByteStream Serialize() const override;
    Root::CString Dump() const override;

private:
    Lod m_lod;
    int32_t m_nOffset;
    int32_t m_nSize;
    uint32_t m_nMapVersion;
};
}  // namespace MapReader
