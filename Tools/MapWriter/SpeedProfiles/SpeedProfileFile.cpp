/*
 * Lays out the lead, the curve count, the curves and then the elements in one buffer, and records
 * where each element starts so that roads can refer to it.
 */
#include "MapWriter/SpeedProfiles/SpeedProfileFile.h"

namespace MapWriter
{
std::array<uint8_t, 96> SpeedProfileShares(uint8_t share)
{
    std::array<uint8_t, 96> shares{};
    shares.fill(share);
    return shares;
}

WrittenSpeedProfileFile EncodeSpeedProfileFile(const SpeedProfileFile& file)
{
    WrittenSpeedProfileFile written;
    Bytes& out = written.content;
    out.assign(file.lead.begin(), file.lead.end());
    // An override from 0 up changes only the stored count; the curves below are written in full
    // either way.
    const auto count = file.curveCountOverride >= 0 ? static_cast<uint16_t>(file.curveCountOverride)
                                                    : static_cast<uint16_t>(file.curves.size());
    AppendLittleEndian<uint16_t>(out, count);
    for (const SpeedProfileCurveRecord& curve : file.curves)
    {
        AppendLittleEndian<uint32_t>(out, curve.key);
        out.insert(out.end(), curve.shares.begin(), curve.shares.end());
    }
    for (const SpeedProfileElementRecord& element : file.elements)
    {
        // Taken before the element is appended. With one curve the first element is at 8 + 2 + 100
        // = 110 and the second at 126. Lead and count come first, so a reference is at least 10.
        written.references.push_back(static_cast<uint32_t>(out.size()));
        // Bit 15 is not part of the speed and is cleared.
        AppendLittleEndian<uint16_t>(out, static_cast<uint16_t>(element.freeFlow & 0x7FFF));
        for (const uint16_t type : element.profileTypes)
            AppendLittleEndian<uint16_t>(out, type);
    }
    return written;
}
}  // namespace MapWriter
