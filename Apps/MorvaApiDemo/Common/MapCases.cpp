#include "MorvaApiDemo/Common/MapCases.h"

#include <cmath>
#include <cstdio>

namespace MorvaApiDemo
{
std::shared_ptr<Morva::Map::Image> PinPicture()
{
    constexpr int side = 15;
    constexpr double centre = (side - 1) / 2.0;
    auto picture = std::make_shared<Morva::Map::Image>();
    picture->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    picture->width = side;
    picture->height = side;
    picture->data = std::make_unique<std::uint8_t[]>(picture->ByteCount());
    for (int row = 0; row < side; ++row)
    {
        for (int column = 0; column < side; ++column)
        {
            const double distance = std::hypot(column - centre, row - centre);
            if (distance > centre)
                continue;  // transparent
            const bool rim = distance > centre - 2.0;
            std::uint8_t* pixel = picture->data.get() + (row * side + column) * 4;
            pixel[0] = rim ? 255 : 220;
            pixel[1] = rim ? 255 : 40;
            pixel[2] = rim ? 255 : 40;
            pixel[3] = 255;
        }
    }
    return picture;
}

Morva::Position::GeoBoundingBox Widened(const Morva::Position::GeoBoundingBox& box, double share)
{
    const double dy = (box.topLeft.latitude - box.bottomRight.latitude) * share;
    const double dx = (box.bottomRight.longitude - box.topLeft.longitude) * share;
    return {{box.topLeft.latitude + dy, box.topLeft.longitude - dx},
            {box.bottomRight.latitude - dy, box.bottomRight.longitude + dx}};
}

Morva::Position::GeoCoordinates Coordinates(const RouteEnd& end)
{
    return {end.latitude, end.longitude};
}

std::string DescribeRoute(std::int32_t metres, std::int32_t seconds)
{
    return "route: " + std::to_string(metres) + " m, " + std::to_string(seconds) + " s";
}

std::string DescribeBox(const Morva::Position::GeoBoundingBox& box)
{
    char text[96];
    std::snprintf(text, sizeof text, "route box %.5f, %.5f to %.5f, %.5f", box.topLeft.latitude, box.topLeft.longitude,
                  box.bottomRight.latitude, box.bottomRight.longitude);
    return text;
}
}  // namespace MorvaApiDemo
