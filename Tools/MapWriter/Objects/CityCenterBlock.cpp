#include "MapWriter/Objects/CityCenterBlock.h"

#include <algorithm>
#include <stdexcept>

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

Bytes EncodeAnnouncedCityCenterFile(const std::vector<CityCenterGroup>& groups,
                                    std::optional<uint32_t> lengthWordPosition)
{
    constexpr size_t kBlockAt = 4;
    constexpr size_t kAnnouncementAt = 44;
    const Bytes block = EncodeCityCenterBlock(groups);
    if (kBlockAt + block.size() > kAnnouncementAt)
        throw std::invalid_argument("an announced city-centre block holds at most 40 bytes");
    Bytes out(kAnnouncementAt, 0);
    std::copy(block.begin(), block.end(), out.begin() + kBlockAt);
    AppendLittleEndian<uint32_t>(out, lengthWordPosition.value_or(static_cast<uint32_t>(kAnnouncementAt + 4)));
    AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(block.size()));
    return out;
}
}  // namespace MapWriter
