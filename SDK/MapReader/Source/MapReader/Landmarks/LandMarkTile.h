#pragma once

#include "MapReader/Source/MapReader/Landmarks/ILandMark.h"
#include "MapReader/Source/MapReader/MapObjects/LandmarkObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/TreeFileTile.h"

// A landmark tile's block, at its offset in the map's ".lma" file: i32 N, then N records of 28 bytes (16 bytes not
// read, u32 model position, u32 texture position, i32 texture size), each landmark's model (ModelLoader.h) followed
// at once by its texture image, positions absolute in the file.
namespace MapReader
{
class CLandMarkTile : public CTreeFileTile<ILandMarkTile, CLandMarkTileIdImpl>
{
public:
    using CTreeFileTile::CTreeFileTile;

    Library::CFuture<Root::Enumerator<std::shared_ptr<ILandMark>>> GetData() const override;
};
}  // namespace MapReader
