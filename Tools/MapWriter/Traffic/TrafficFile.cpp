#include "MapWriter/Traffic/TrafficFile.h"

namespace MapWriter
{
namespace
{
constexpr uint32_t kRoadOffsetMask = 0x3FFFFFFF;
constexpr uint32_t kOrientationBit = 0x80000000;
constexpr size_t kHeaderReservedBytes = 11;

void AppendTrafficHeader(Bytes& out, const TrafficFile& file)
{
    AppendLittleEndian(out, file.tag);
    out.push_back(0);
    AppendLittleEndian(out, file.zeroField);
    out.resize(out.size() + kHeaderReservedBytes, 0);
    AppendLittleEndian(out, file.recordCount.value_or(static_cast<uint32_t>(file.locations.size())));
}
}  // namespace

uint32_t TrafficRoadWord(uint32_t roadOffset, bool orientation)
{
    return (roadOffset & kRoadOffsetMask) | (orientation ? kOrientationBit : 0);
}

Bytes EncodeTrafficDetail(const TrafficDetail& detail)
{
    Bytes out;
    AppendLittleEndian(out, detail.bounds.left);
    AppendLittleEndian(out, detail.bounds.top);
    AppendLittleEndian(out, detail.bounds.right);
    AppendLittleEndian(out, detail.bounds.bottom);
    AppendLittleEndian(out, detail.roadCount.value_or(static_cast<uint16_t>(detail.roadWords.size())));
    for (const uint32_t word : detail.roadWords)
        AppendLittleEndian(out, word);
    AppendLittleEndian(out, detail.pointCount.value_or(static_cast<uint16_t>(detail.points.size())));
    for (const Point& point : detail.points)
    {
        AppendLittleEndian(out, point.x);
        AppendLittleEndian(out, point.y);
    }
    return out;
}

Bytes EncodeTrafficFile(const TrafficFile& file)
{
    Bytes out;
    AppendTrafficHeader(out, file);
    Bytes details;
    const uint32_t detailsStart = TrafficRecordOffset(file.locations.size());
    for (const TrafficLocation& location : file.locations)
    {
        Bytes detail = location.detail ? EncodeTrafficDetail(*location.detail) : Bytes();
        const auto at = static_cast<int32_t>(detailsStart + details.size());
        AppendLittleEndian(out, location.id);
        AppendLittleEndian(out, location.next);
        AppendLittleEndian(out, location.other);
        AppendLittleEndian(out, location.detailOffset.value_or(location.detail ? at : 0));
        AppendLittleEndian(out, location.detailLength.value_or(static_cast<uint32_t>(detail.size())));
        AppendBytes(details, detail);
    }
    AppendBytes(out, details);
    return out;
}
}  // namespace MapWriter
