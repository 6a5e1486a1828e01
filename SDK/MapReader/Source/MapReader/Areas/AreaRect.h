#pragma once

#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Lod.h"

#include <cstdint>

namespace MapReader
{
// An area rectangle: its block lies at offset in the area file of lod, size bytes long. The rectangle's south-west
// corner is the origin of its block's vertices. It reads its block through the services it was made with.
class CAreaRect : public IAreaRect
{
public:
    // The largest block a rectangle reads.
    static constexpr uint32_t kMaxBlockSize = 4000000;

    // mapVersion: the second word of the map's header, part of the id.
    CAreaRect(MapServicesPtr services, const Library::CIso& iso, const Lod& lod, const Library::LONGRECT& area,
              int32_t offset, int32_t size, uint32_t mapVersion);

    const CObjectId& GetId() const override { return m_id; }
    const Library::LONGRECT& GetArea() const override { return m_area; }
    Library::CFuture<AreaGeometries> GetGeometries(EAreaType mask) const override;

private:
    MapServicesPtr m_pServices;
    CObjectId m_id;
    Library::CIso m_iso;
    Lod m_lod;
    Library::LONGRECT m_area;
    int32_t m_nOffset;
    int32_t m_nSize;
};
}  // namespace MapReader
