/*
 * Builds fixed sample values and turns values into text, without shared state, so that equal input
 * gives equal lines that can be compared between runs.
 */
#include "MorvaApiDemo/Common/DemoValues.h"

#include <cmath>
#include <cstdio>

namespace MorvaApiDemo
{
Morva::TimePoint DepartureTime()
{
    using namespace std::chrono;
    // The quarter of a second tests the conversion below whole seconds; DescribeTime has no field
    // for it.
    return Morva::TimePoint(sys_days{year{2026} / 3 / 29} + hours(1) + minutes(30)) + milliseconds(250);
}

Morva::Color RouteColor()
{
    return Morva::Map::DefaultMapObjectColor;
}

std::shared_ptr<Morva::Map::Image> MarkerPicture()
{
    constexpr int side = 20;
    auto picture = std::make_shared<Morva::Map::Image>();
    picture->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    picture->width = side;
    picture->height = side;
    // Allocated after the format and the sides are set, since the byte count depends on them: 20 *
    // 20 * 4 = 1600.
    picture->data = std::make_unique<std::uint8_t[]>(picture->ByteCount());
    for (int row = 0; row < side; ++row)
    {
        for (int column = 0; column < side; ++column)
        {
            // Distance of the pixel's centre from the picture's, in radii. Row 10, column 10 gives
            // about 0.071 and alpha 237; a corner gives about 1.34 and alpha 0.
            const double distance = std::hypot(column + 0.5 - side / 2.0, row + 0.5 - side / 2.0) / (side / 2.0);
            const auto alpha = static_cast<std::uint8_t>(distance >= 1 ? 0 : std::lround(255 * (1 - distance)));
            std::uint8_t* pixel = picture->data.get() + (row * side + column) * 4;
            // Premultiplied: alpha 237 gives red 237 * 200 / 255 = 185. The division rounds down,
            // so no colour exceeds its alpha.
            pixel[0] = static_cast<std::uint8_t>(alpha * 200 / 255);
            pixel[1] = static_cast<std::uint8_t>(alpha * 10 / 255);
            pixel[2] = static_cast<std::uint8_t>(alpha * 21 / 255);
            pixel[3] = alpha;
        }
    }
    return picture;
}

std::string DescribeTime(const UtcTime& time)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld %02ld:%02ld:%02ld UTC", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return text;
}

std::string DescribeColor(const Morva::Color& color)
{
    if (Morva::IsNoColor(color))
        return "none";
    return "red " + std::to_string(color.red) + ", green " + std::to_string(color.green) + ", blue " +
           std::to_string(color.blue) + ", alpha " + std::to_string(color.alpha);
}

std::string DescribeImage(const Morva::Map::Image& image)
{
    std::uint32_t checksum = 2166136261u;
    for (std::size_t at = 0; at < image.ByteCount(); ++at)
        checksum = (checksum ^ image.data[at]) * 16777619u;
    char text[96];
    std::snprintf(text, sizeof text, "%llu x %llu pixels, format %u, %zu bytes, checksum 0x%08x",
                  static_cast<unsigned long long>(image.width), static_cast<unsigned long long>(image.height),
                  image.format, image.ByteCount(), checksum);
    return text;
}
}  // namespace MorvaApiDemo
