#include "MapWriter/Graph/ConnectionBlock.h"

#include "MapWriter/Graph/GraphPosition.h"

namespace MapWriter
{
Bytes EncodeConnectionBlock(const ConnectionBlock& block)
{
    Bytes bytes;
    AppendLittleEndian<uint32_t>(bytes, block.recordCount.value_or(static_cast<uint32_t>(block.records.size())));
    for (const ConnectionRecord& record : block.records)
    {
        AppendGraphPosition(bytes, record.x, record.y, record.z);
        AppendLittleEndian<int32_t>(bytes, record.junctionOffset);
    }
    return bytes;
}
}  // namespace MapWriter
