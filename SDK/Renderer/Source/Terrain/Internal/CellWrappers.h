#pragma once

#include "Renderer/Source/Terrain/CHeightmapCellImage.h"

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Heightmap.h"

// The receivers through which the map reader fills a cell: CellWrapper the cell being loaded (its minimum,
// maximum, size and source map), CellWrapper2 a neighbour's scratch image. Both keep the samples per side the
// reader gave, which the loader compares with the size it expects.
class CellWrapper : public MapReader::IHeightmapCell
{
public:
    CellWrapper(CHeightmapCellImage& cell, Library::CIso& iso) : m_Cell(cell), m_Iso(iso) {}

    // A PfInt16 image of side × side pixels; null when it has no pixel buffer.
    int16_t* CreateBuffer(int side) override;
    void SetData(int minimum, int maximum, const Library::CIso& iso, int samples) override;

private:
    CHeightmapCellImage& m_Cell;
    Library::CIso& m_Iso;
};

class CellWrapper2 : public MapReader::IHeightmapCell
{
public:
    int16_t* CreateBuffer(int side) override;
    void SetData(int minimum, int maximum, const Library::CIso& iso, int samples) override;

    Library::CImage m_Image;
    int m_nSamples = 0;
};

// The image's pixels as heights, when it is side × side PfInt16 pixels with a buffer.
int16_t* HeightPixels(Library::CImage& image, int side);
