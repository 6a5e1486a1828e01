#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <cstdint>
#include <memory>
#include <vector>

// A building kind, 0 (no specific kind) to 21; the map view colours each kind with its own colour.
using E2DCityType = uint8_t;

namespace MapReader
{
// One building footprint of a 2D-city tile. Positions are offsets east and north of the tile's south-west corner
// (1e-5 degree). The roof indices number the building's coordinate pairs with the ring separators counted, so an
// index i in ring k names point i - k of the rings laid end to end; every index names a point.
class I2DCity
{
public:
    virtual ~I2DCity() = default;

    virtual const std::vector<std::vector<Library::LONGPOSITION>>& GetPolygons() const = 0;
    // Three indices per triangle.
    virtual const std::vector<uint16_t>& GetRoofInds() const = 0;
    virtual E2DCityType GetType() const = 0;
    // Heights in hundredths of the height unit, the top above the bottom; -1 both when the record has none.
    virtual int GetBottom() const = 0;
    virtual int GetTop() const = 0;
};

// The buildings of one leaf of a map's 2D-city tree, read on request.
class I2DCityTile
{
public:
    virtual ~I2DCityTile() = default;

    virtual const Library::LONGRECT& GetArea() const = 0;
    virtual const Library::CIso& GetIso() const = 0;
    // The buildings in record order. Fails with MapReader::no_map when the map or its 2D-city file is gone,
    // Library::CFile::read_error when a read fails or the block does not fit the file, and with the format error
    // of a cut or corrupt record.
    virtual Library::CFuture<Root::Enumerator<std::shared_ptr<I2DCity>>> GetData() = 0;
    virtual const CObjectId& GetId() const = 0;
};
}  // namespace MapReader
