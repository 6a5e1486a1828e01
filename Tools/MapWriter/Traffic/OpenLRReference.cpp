#include "MapWriter/Traffic/OpenLRReference.h"

#include <cmath>
#include <stdexcept>

namespace MapWriter
{
namespace
{
void AppendBigEndian(Bytes& out, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

int32_t Absolute(int32_t units)
{
    const double degrees = units / 100000.0;
    const double sign = degrees > 0 ? 1 : degrees < 0 ? -1 : 0;
    return static_cast<int32_t>(0.5 * sign + degrees * 16777216.0 / 360.0);
}

uint8_t BearingSector(double bearing)
{
    const double normalised = std::fmod(std::fmod(bearing, 360.0) + 360.0, 360.0);
    return static_cast<uint8_t>(static_cast<int>(normalised / 11.25) & 0x1F);
}

uint8_t DistanceBucket(double metres)
{
    const double bucket = std::floor(metres / 58.6);
    return static_cast<uint8_t>(bucket > 255 ? 255 : bucket < 0 ? 0 : bucket);
}

uint8_t Attributes1(const OpenLRPoint& point)
{
    return static_cast<uint8_t>(((point.frc & 7) << 3) | (point.fow & 7));
}
}  // namespace

Bytes EncodeLineLocation(const std::vector<OpenLRPoint>& points, const OpenLROffsets& offsets, int version)
{
    if (points.size() < 2)
        throw std::invalid_argument("a line location has at least two points");
    Bytes out{static_cast<unsigned char>(0x08 | (version & 7))};
    AppendBigEndian(out, static_cast<uint32_t>(Absolute(points[0].longitude)) & 0xFFFFFF, 3);
    AppendBigEndian(out, static_cast<uint32_t>(Absolute(points[0].latitude)) & 0xFFFFFF, 3);
    for (size_t i = 0; i < points.size(); ++i)
    {
        const OpenLRPoint& point = points[i];
        if (i > 0)
        {
            AppendBigEndian(out, static_cast<uint32_t>(point.longitude - points[i - 1].longitude) & 0xFFFF, 2);
            AppendBigEndian(out, static_cast<uint32_t>(point.latitude - points[i - 1].latitude) & 0xFFFF, 2);
        }
        out.push_back(Attributes1(point));
        if (i + 1 < points.size())
        {
            out.push_back(static_cast<unsigned char>(((point.lowestFrcToNext & 7) << 5) | BearingSector(point.bearing)));
            out.push_back(DistanceBucket(point.distanceToNext));
        }
        else
            out.push_back(static_cast<unsigned char>((offsets.positiveFlag ? 0x40 : 0) |
                                                     (offsets.negativeFlag ? 0x20 : 0) | BearingSector(point.bearing)));
    }
    if (offsets.positiveFlag)
        out.push_back(offsets.positive);
    if (offsets.negativeFlag)
        out.push_back(offsets.negative);
    return out;
}
}  // namespace MapWriter
