#include "MapWriter/Graph/ConnectionBlock.h"

namespace MapWriter
{
Bytes EncodeConnectionBlock(const ConnectionBlock& block)
{
    Bytes bytes;
    AppendLittleEndian<uint32_t>(bytes, block.recordCount.value_or(static_cast<uint32_t>(block.records.size())));
    for (const ConnectionRecord& record : block.records)
    {
        AppendLittleEndian<int32_t>(bytes, record.x);
        AppendLittleEndian<uint32_t>(bytes, static_cast<uint32_t>(record.y) << 5 | (record.z & 0x1Fu));
        AppendLittleEndian<int32_t>(bytes, record.junctionOffset);
    }
    return bytes;
}
}  // namespace MapWriter
