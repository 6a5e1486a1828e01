#include "MapWriter/Rectangles/AreaHeader.h"

namespace MapWriter
{
Bytes EncodeAreaHeader(const AreaHeader& header)
{
    Bytes bytes(AreaHeaderLayout::kRecordAt, 0);
    AppendLittleEndian<int32_t>(bytes, header.columns);
    AppendLittleEndian<int32_t>(bytes, header.rows);
    AppendLittleEndian<int32_t>(bytes, header.cellWidth);
    AppendLittleEndian<int32_t>(bytes, header.cellHeight);
    AppendLittleEndian<uint64_t>(bytes, 0);
    AppendLittleEndian<int32_t>(bytes, header.level9CellWidth);
    AppendLittleEndian<int32_t>(bytes, header.level9CellHeight);
    AppendLittleEndian<uint32_t>(bytes, header.cellTablePosition);
    AppendLittleEndian<uint32_t>(bytes, 0);
    return bytes;
}
}  // namespace MapWriter
