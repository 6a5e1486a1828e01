#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"

namespace MapReader::Deprecated
{
// One root cell of the grid of a quad-tree POI file, with what is needed to find the root of its tree: the
// positions of the two root tables (global: levels of detail above 0), the grid's row count and the number of
// block references in a leaf record.
class CPoiRootRectangle
{
public:
    CPoiRootRectangle(const Library::CIso& iso, const Library::LONGRECT& area, int indexX, int indexY, int globalOffset,
                      int offset, int yCount, int lastLevelCardinality)
        : m_iso(iso), m_area(area), m_nIndexX(indexX), m_nIndexY(indexY), m_nGlobalOffset(globalOffset),
          m_nOffset(offset), m_nYCount(yCount), m_nLastLevelCardinality(lastLevelCardinality)
    {
    }

    const Library::CIso& GetIso() const { return m_iso; }
    const Library::LONGRECT& GetArea() const { return m_area; }
    int GetIndexX() const { return m_nIndexX; }
    int GetIndexY() const { return m_nIndexY; }
    int GetGlobalOffset() const { return m_nGlobalOffset; }
    int GetOffset() const { return m_nOffset; }
    int GetYCount() const { return m_nYCount; }
    int GetLastLevelCardinality() const { return m_nLastLevelCardinality; }

private:
    Library::CIso m_iso;
    Library::LONGRECT m_area;
    int m_nIndexX;
    int m_nIndexY;
    int m_nGlobalOffset;
    int m_nOffset;
    int m_nYCount;
    int m_nLastLevelCardinality;
};
}  // namespace MapReader::Deprecated
