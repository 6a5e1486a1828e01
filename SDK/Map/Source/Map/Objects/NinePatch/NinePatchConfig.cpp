/*
 * Sums the pixel lengths of a nine-patch's fixed ranges for each axis.
 */
#include "Map/Source/Map/Objects/NinePatch/NinePatchConfig.h"

namespace Map
{
namespace
{
uint32_t RangeLength(const std::vector<Library::CSize>& ranges)
{
    uint32_t length = 0;
    // Both ends count: (0, 3) and (6, 6) give 4 + 1 = 5.
    for (const Library::CSize& range : ranges)
        length += static_cast<uint32_t>(range.cy - range.cx + 1);
    return length;
}
}  // namespace

uint32_t NinePatchConfig::GetFixedWidth() const
{
    return RangeLength(m_vecFixedColumns);
}

uint32_t NinePatchConfig::GetFixedHeight() const
{
    return RangeLength(m_vecFixedRows);
}
}  // namespace Map
