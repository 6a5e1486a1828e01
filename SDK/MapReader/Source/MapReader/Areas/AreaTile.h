#pragma once

#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Lod.h"

#include <cstdint>

// An area tile record, at the tile's offset in the area file (little-endian):
//
//   u8 N            area rectangles
//   N x 24 bytes    u32 start, u32 end (the geometry block, absolute in the file), i32 left, top, right, bottom
namespace MapReader
{
class CAreaTile : public IAreaTile
{
public:
    // mapVersion: the second word of the map's header, part of the id.
    CAreaTile(MapServicesPtr services, const Library::CIso& iso, const Library::LONGRECT& area, const Lod& lod,
              int32_t offset, uint32_t mapVersion);

    const CObjectId& GetId() const override { return m_id; }
    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    // The rectangles in file order, sharing one vector.
    Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaRect>>> GetAreaRects() override;

private:
    MapServicesPtr m_pServices;
    CObjectId m_id;
    Library::LONGRECT m_area;
    Library::CIso m_iso;
    Lod m_lod;
    int32_t m_nOffset;
};
}  // namespace MapReader
