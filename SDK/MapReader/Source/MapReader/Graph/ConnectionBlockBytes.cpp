/*
 * Decodes the block's records one at a time, straight from the caller's bytes, and lets the
 * visitor end the walk.
 */
#include "MapReader/Source/MapReader/Graph/ConnectionBlockBytes.h"

#include "MapReader/Source/MapReader/Map/LittleEndian.h"

#include <algorithm>

namespace ConnectionBlockBytes
{
uint32_t Walk(const uint8_t* data, size_t size,
              const std::function<bool(const Library::LONGPOSITION_XYZ&, int32_t)>& visit)
{
    // Also keeps the subtraction below from wrapping around.
    if (size < sizeof(uint32_t))
        return 0;
    const uint32_t count = GraphBytes::At<uint32_t>(data);
    // 30 bytes claiming 5 records give (30 - 4) / 12 = 2 visits, and 5 is still returned.
    const size_t whole = std::min<size_t>(count, (size - sizeof(uint32_t)) / kRecordSize);
    for (size_t i = 0; i < whole; ++i)
    {
        const uint8_t* record = data + sizeof(uint32_t) + kRecordSize * i;
        const int32_t packed = GraphBytes::At<int32_t>(record + 4);
        // The signed shift keeps negative latitudes: packed -31 gives latitude -1 and z 1.
        const Library::LONGPOSITION_XYZ position(GraphBytes::At<int32_t>(record), packed >> 5, packed & 0x1F);
        if (!visit(position, GraphBytes::At<int32_t>(record + 8)))
            break;
    }
    return count;
}
}  // namespace ConnectionBlockBytes
