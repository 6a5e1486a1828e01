#include "MapWriter/Traffic/TrafficData.h"

#include "MapWriter/City2D/BuildingBlock.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
bool IsSpeedType(uint8_t type)
{
    return type == 5 || type == 13;
}

bool HasDelay(uint8_t type)
{
    return type != 2 && type != 16;
}

bool HasJam(uint8_t type)
{
    return type == 4 || type == 5 || type == 12 || type == 13 || type == 15;
}

bool HasOffsets(uint8_t type)
{
    return type == 12 || type == 13;
}

bool HasReserved(uint8_t type)
{
    return type == 15 || type == 16;
}
}  // namespace

Bytes TrafficChunk(uint8_t type, const Bytes& payload)
{
    if (payload.size() > 0xFFFFFF)
        throw std::invalid_argument("traffic chunk payload longer than 24 bits");
    Bytes out;
    AppendLittleEndian(out, static_cast<uint32_t>(type) << 24 | static_cast<uint32_t>(payload.size()));
    AppendBytes(out, payload);
    return out;
}

Bytes TrafficHeader(const std::string& provider, const std::string& iso, int32_t tile)
{
    Bytes out(provider.begin(), provider.end());
    out.insert(out.begin(), static_cast<unsigned char>(provider.size()));
    for (size_t i = 0; i < 4; ++i)
        out.push_back(i < iso.size() ? static_cast<unsigned char>(iso[i]) : 0);
    AppendLittleEndian(out, tile);
    AppendLittleEndian(out, uint32_t{0});
    return out;
}

Bytes TmcChunkPayload(uint8_t type, uint8_t countryCode, uint8_t table, const std::vector<TrafficTmcRecord>& records)
{
    Bytes out = {countryCode, table};
    for (const TrafficTmcRecord& record : records)
    {
        if (IsSpeedType(type))
            out.push_back(static_cast<unsigned char>(record.event));
        else
            AppendLittleEndian(out, record.event);
        AppendLittleEndian(out, record.location);
        out.push_back(record.direction);
        if (!IsSpeedType(type))
            out.push_back(record.extent);
        if (HasDelay(type))
            AppendLittleEndian(out, record.delay);
        if (HasJam(type))
            AppendLittleEndian(out, record.jam);
        if (HasOffsets(type))
        {
            AppendLittleEndian(out, record.startOffset);
            AppendLittleEndian(out, record.endOffset);
        }
        if (HasReserved(type))
            AppendLittleEndian(out, uint32_t{0});
    }
    return out;
}

Bytes OpenLRChunkPayload(uint8_t type, const std::vector<TrafficOpenLRRecord>& records)
{
    Bytes out;
    for (const TrafficOpenLRRecord& record : records)
    {
        if (type != 8)
            AppendLittleEndian(out, record.event);
        if (type == 8 || type == 17 || type == 18)
            out.push_back(record.speed);
        if (type == 7 || type == 14 || type == 19)
            AppendLittleEndian(out, record.delay);
        if (type == 14 || type == 18 || type == 19)
            AppendLittleEndian(out, record.expiration);
        out.push_back(static_cast<unsigned char>(record.reference.size()));
        AppendBytes(out, record.reference);
        if (type == 19)
        {
            AppendBytes(out, VarintPolyline(record.polyline));
            AppendLittleEndian(out, record.roadClass);
            AppendLittleEndian(out, record.jam);
            out.push_back(record.centre);
        }
    }
    return out;
}

Bytes GeoChunkPayload(uint8_t type, const std::vector<TrafficGeoRecord>& records)
{
    Bytes out;
    for (const TrafficGeoRecord& record : records)
    {
        if (type == 11)
        {
            out.push_back(record.speed);
            AppendLittleEndian(out, record.delay);
            AppendLittleEndian(out, record.jam);
        }
        else
        {
            AppendLittleEndian(out, record.event);
            if (type == 10)
                AppendLittleEndian(out, record.delay);
        }
        AppendBytes(out, BytePolyline(record.encoding, record.points));
    }
    return out;
}

Bytes BytePolyline(uint8_t encoding, const std::vector<Point>& points)
{
    Bytes out = {encoding, static_cast<unsigned char>(points.size())};
    for (size_t i = 0; i < points.size(); ++i)
    {
        const Point& point = points[i];
        const int32_t latitude = i == 0 || encoding == 2 ? point.y : point.y - points[i - 1].y;
        const int32_t longitude = i == 0 || encoding == 2 ? point.x : point.x - points[i - 1].x;
        if (i == 0 || encoding == 2)
        {
            AppendLittleEndian(out, latitude);
            AppendLittleEndian(out, longitude);
        }
        else if (encoding == 0)
        {
            AppendLittleEndian(out, static_cast<int8_t>(latitude));
            AppendLittleEndian(out, static_cast<int8_t>(longitude));
        }
        else if (encoding == 1)
        {
            AppendLittleEndian(out, static_cast<int16_t>(latitude));
            AppendLittleEndian(out, static_cast<int16_t>(longitude));
        }
        else
        {
            AppendVarint(out, latitude);
            AppendVarint(out, longitude);
        }
    }
    return out;
}

Bytes VarintPolyline(const std::vector<Point>& points)
{
    Bytes out;
    AppendVaruint(out, static_cast<uint32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
    {
        AppendVarint(out, i == 0 ? points[i].y : points[i].y - points[i - 1].y);
        AppendVarint(out, i == 0 ? points[i].x : points[i].x - points[i - 1].x);
    }
    return out;
}
}  // namespace MapWriter
