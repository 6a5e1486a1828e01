#pragma once

#include "MapReader/Source/MapReader/City2D/I2DCity.h"
#include "MapReader/Source/MapReader/MapObjects/City2DObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/TreeFileTile.h"

// A 2D-city tile's block, at its offset in the map's ".2dc" file: u32 L, then L bytes of building records
// (BuildingReader.h), the last ending at byte L.
namespace MapReader
{
class C2DCityTile : public CTreeFileTile<I2DCityTile, C2DCityTileIdImpl>
{
public:
    using CTreeFileTile::CTreeFileTile;

    Library::CFuture<Root::Enumerator<std::shared_ptr<I2DCity>>> GetData() override;
};
}  // namespace MapReader
