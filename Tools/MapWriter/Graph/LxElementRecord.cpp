#include "MapWriter/Graph/LxElementRecord.h"

#include "MapWriter/Graph/GraphPosition.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
void AppendLength(Bytes& out, uint32_t length, uint8_t width)
{
    const uint32_t limit = width == 0 ? UINT32_MAX : width == 1 ? UINT16_MAX : UINT8_MAX;
    if (length > limit)
        throw std::invalid_argument("a length wider than its field");
    if (width == 0)
        AppendLittleEndian<uint32_t>(out, length);
    else if (width == 1)
        AppendLittleEndian<uint16_t>(out, static_cast<uint16_t>(length));
    else
        out.push_back(static_cast<unsigned char>(length));
}
}  // namespace

Bytes EncodeLxElementRecord(const LxElementRecord& record)
{
    if (record.road >= (1u << 29) || record.lengthWidth > 2)
        throw std::invalid_argument("a road offset of 29 bits and a length width of 0 to 2");
    Bytes bytes;
    AppendLittleEndian<uint32_t>(bytes, record.attributeWord);
    if (record.logistic)
        AppendLittleEndian<uint32_t>(bytes, *record.logistic);
    AppendLittleEndian<uint32_t>(bytes, record.pointA);
    AppendLittleEndian<uint32_t>(bytes, record.pointB);
    AppendGraphPosition(bytes, record.xA, record.yA, 0);
    AppendGraphPosition(bytes, record.xB, record.yB, 0);
    AppendLittleEndian<uint32_t>(bytes, record.road << 3 | (record.endRoadAbsolute ? 0x4u : 0u) | record.lengthWidth);
    bytes.push_back(record.averageSpeed);
    AppendLength(bytes, record.length, record.lengthWidth);
    if (record.endRoadAbsolute)
    {
        AppendLittleEndian<uint32_t>(bytes, record.endRoad);
    }
    else
    {
        const int64_t back = int64_t{record.road} - int64_t{record.endRoad};
        if (back < INT16_MIN || back > INT16_MAX)
            throw std::invalid_argument("an end road out of reach of a 16-bit delta");
        AppendLittleEndian<int16_t>(bytes, static_cast<int16_t>(back));
    }
    if (record.speedProfiles)
    {
        AppendLittleEndian<uint32_t>(bytes, record.speedProfiles->first);
        AppendLittleEndian<uint32_t>(bytes, record.speedProfiles->second);
    }
    if (record.extraByte)
        bytes.push_back(*record.extraByte);
    return bytes;
}
}  // namespace MapWriter
