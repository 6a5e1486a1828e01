#include "MapWriter/Objects/CityCenterBlock.h"

namespace MapWriter
{
Bytes EncodeCityCenterBlock(const std::vector<CityCenterGroup>& groups)
{
    Bytes out;
    AppendLittleEndian(out, static_cast<uint8_t>(groups.size()));
    for (const CityCenterGroup& group : groups)
    {
        AppendLittleEndian(out, group.storedType);
        AppendLittleEndian(out, group.recordCount.value_or(static_cast<uint16_t>(group.centers.size())));
        for (const CityCenter& center : group.centers)
        {
            AppendLittleEndian(out, center.position.x);
            AppendLittleEndian(out, center.position.y);
            AppendLittleEndian(out, center.nameOffset);
        }
    }
    return out;
}
}  // namespace MapWriter
