#pragma once

#include <cstdint>

namespace Library
{
class CIso;
}  // namespace Library

namespace MapReader
{
// The caller's receiver of one terrain cell.
class IHeightmapCell
{
public:
    virtual ~IHeightmapCell() = default;

    // A buffer of size × size samples, row by row, owned by the receiver.
    virtual int16_t* CreateBuffer(int size) = 0;
    // The cell's lowest and highest height, the map it came from and its samples per side.
    virtual void SetData(int minimum, int maximum, const Library::CIso& iso, int samples) = 0;
};

enum class HeightmapResult
{
    Loaded = 0,
    // A read did not complete at once (a streamed map not cached yet) or failed: ask again later.
    NotSynchronouslyAccessible = 1,
    // No loaded map has data for the cell.
    NotAvailable = 2,
};

// The cell geometry of the terrain files; without any: -1, -1, -1, false.
struct HeightmapDescriptor
{
    int32_t m_nSampleSpacing = -1;  // 1e-5 degree between neighbouring samples at level 0
    int32_t m_nCellSamples = -1;    // samples along one side of a cell
    int32_t m_nLevelCount = -1;
    bool m_bAvailable = false;

    bool operator==(const HeightmapDescriptor&) const = default;
};
}  // namespace MapReader
