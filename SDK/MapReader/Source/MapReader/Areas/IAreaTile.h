#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Areas/IAreaGeometry.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <memory>
#include <vector>

namespace MapReader
{
using AreaGeometries = std::unique_ptr<std::vector<std::shared_ptr<IAreaGeometry>>>;

// One rectangle of an area tile, owning one geometry block of its map's area file.
class IAreaRect
{
public:
    virtual ~IAreaRect() = default;

    virtual const CObjectId& GetId() const = 0;
    virtual const Library::LONGRECT& GetArea() const = 0;
    // The meshes of the kinds in mask, read on the map reader pool. Fails with MapReader::no_map when the map or
    // its area file is gone, std::logic_error "Invalid data" for a block size outside 0..4000000, and with the
    // read or format error of the block.
    virtual Library::CFuture<AreaGeometries> GetGeometries(EAreaType mask) const = 0;
};

// One leaf of a map's area tree: a table of area rectangles, read on request.
//
//   tile->GetAreaRects().Then([](auto rects) {
//       auto all = rects.GetValue();
//       for (auto rect = all->GetNext(); rect; rect = all->GetNext()) rect->GetGeometries(kWater);
//   });
class IAreaTile
{
public:
    virtual ~IAreaTile() = default;

    virtual const CObjectId& GetId() const = 0;
    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    // Fails like IAreaRect::GetGeometries, and with MapReader::no_map when the map is unloaded meanwhile.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaRect>>> GetAreaRects() = 0;
};
}  // namespace MapReader
