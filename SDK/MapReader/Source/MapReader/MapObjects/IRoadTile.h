#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <memory>
#include <vector>

namespace MapReader
{
using RoadList = std::vector<IRoadExtended::Ptr>;
using RoadEnumerator = std::unique_ptr<Root::IEnumerator<IRoadExtended::Ptr>>;

// The roads of one element type inside one rectangle of a map at one level of detail. Reads its roads only when
// asked, and shares them with every other tile of the same id through the map manager's road-list cache.
class IRoadTile
{
public:
    using Ptr = std::shared_ptr<IRoadTile>;

    virtual ~IRoadTile() = default;

    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    virtual TElementType::EType GetType() const = 0;
    virtual const Lod& GetLod() const = 0;
    virtual const CObjectId& GetId() const = 0;
    // Minutes from UTC.
    virtual double GetTimeZone() const = 0;
    virtual bool UseDST() const = 0;
    // The tile's roads in file order; an empty pointer, at once and without reading, when roadTypes does not select
    // the tile's element type.
    virtual Library::CFuture<RoadEnumerator> GetData(ERoadType roadTypes) = 0;
};
}  // namespace MapReader
