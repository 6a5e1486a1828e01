// Feeds arbitrary bytes to the reader of the routing overlay file: it must give cells or refuse the file with its
// error, never read past the bytes or size a table by a count the bytes do not hold, and cells it gives must hold
// together: junctions ascending, every cell and parent below its level's count.
#include "MapReader/Source/MapReader/Overlay/OverlayCellsBytes.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MapReader::OverlayCellsRead read = MapReader::ReadOverlayCells(std::span<const uint8_t>(data, size));
    if ((read.cells != nullptr) != (read.error == MapReader::EOverlayFileError::None))
        std::abort();
    if (!read.cells)
        return 0;
    const MapReader::OverlayCells& cells = *read.cells;
    if (cells.cells.size() != cells.JunctionCount() || cells.parents.size() + 1 != cells.Levels())
        std::abort();
    for (uint32_t junction = 0; junction < cells.JunctionCount(); ++junction)
    {
        if (cells.Find(cells.junctionOffsets[junction]) != junction)
            std::abort();
        for (size_t level = 1; level <= cells.Levels(); ++level)
        {
            if (cells.CellOf(junction, level) >= cells.cellCounts[level - 1])
                std::abort();
        }
    }
    return 0;
}
