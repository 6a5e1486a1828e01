#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <utility>

namespace MapReader
{
// What the tiles of the tree files (2D city, landmarks) share: a leaf's rectangle, its map and the position of its
// block, named by an id of kind IdImpl (code, position, map version), and the services it reads its map through.
template <class ITile, class IdImpl> class CTreeFileTile : public ITile
{
public:
    // mapVersion: the second word of the map's header, part of the id.
    CTreeFileTile(MapServicesPtr services, const Library::LONGRECT& area, const Library::CIso& iso, int32_t offset,
                  uint32_t mapVersion)
        : m_pServices(std::move(services)), m_id(IdImpl::Create(iso, offset, mapVersion)), m_area(area), m_iso(iso),
          m_nOffset(offset)
    {
    }

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }

protected:
    MapServicesPtr m_pServices;
    CObjectId m_id;
    Library::LONGRECT m_area;
    Library::CIso m_iso;
    int32_t m_nOffset;
};
}  // namespace MapReader
