#include "MapWriter/Overlay/OverlayFile.h"

#include <stdexcept>

namespace MapWriter
{
Bytes EncodeOverlayFile(const OverlayPartition& partition)
{
    const size_t levels = partition.cellCounts.size();
    if (partition.cells.size() != partition.junctionOffsets.size() || levels == 0 ||
        partition.parents.size() != levels - 1)
        throw std::invalid_argument("an overlay partition needs a cell per junction and parents below its top level");
    Bytes out;
    out.insert(out.end(), std::begin(kOverlayMagic), std::end(kOverlayMagic));
    AppendLittleEndian(out, kOverlayVersion);
    AppendLittleEndian(out, static_cast<uint16_t>(levels));
    AppendLittleEndian(out, static_cast<uint32_t>(partition.junctionOffsets.size()));
    for (const uint32_t count : partition.cellCounts)
        AppendLittleEndian(out, count);
    for (size_t junction = 0; junction < partition.junctionOffsets.size(); ++junction)
    {
        AppendLittleEndian(out, partition.junctionOffsets[junction]);
        AppendLittleEndian(out, partition.cells[junction]);
    }
    for (const std::vector<uint32_t>& parents : partition.parents)
    {
        for (const uint32_t parent : parents)
            AppendLittleEndian(out, parent);
    }
    return out;
}
}  // namespace MapWriter
