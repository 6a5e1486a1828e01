/*
 * Draws the pin, does the small geometry and words the lines of the map step. The functions keep
 * no state: the gestures' numbers come from the header's constants, and what the map did comes in
 * as arguments. The lines have a fixed number of decimals, so equal measurements print equal text.
 */
#include "MorvaApiDemo/Common/MapCases.h"

#include <cmath>
#include <cstdio>

namespace MorvaApiDemo
{
std::shared_ptr<Morva::Map::Image> PinPicture()
{
    constexpr int side = 15;
    // With 15 pixels a side the centre is 7.0, exactly on the middle pixel; an even side would put
    // it between two.
    constexpr double centre = (side - 1) / 2.0;
    auto picture = std::make_shared<Morva::Map::Image>();
    picture->format = Morva::Map::Image::FormatRGBA8Premultiplied;
    picture->width = side;
    picture->height = side;
    // make_unique zeroes the array, and the pixels skipped below rely on that for their
    // transparency.
    picture->data = std::make_unique<std::uint8_t[]>(picture->ByteCount());
    for (int row = 0; row < side; ++row)
    {
        for (int column = 0; column < side; ++column)
        {
            const double distance = std::hypot(column - centre, row - centre);
            // The corner pixel lies about 9.9 from the centre, beyond the radius of 7, and is left
            // at zero.
            if (distance > centre)
                continue;  // transparent
            // The rim is what lies more than 5 from the centre: in the middle row columns 0 and 1,
            // at 7 and 6, are white, and column 2, at exactly 5, is red.
            const bool rim = distance > centre - 2.0;
            std::uint8_t* pixel = picture->data.get() + (row * side + column) * 4;
            // With alpha at 255 the premultiplied colours equal the plain ones, so no scaling is
            // needed here.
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
    // Latitude grows northwards and longitude eastwards, so both spans are positive for a box that
    // does not cross the 180th meridian. A share of 0.15 makes each span 1.3 times as long, as it
    // is added at both ends.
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

namespace
{
// The values pass through C varargs, so each must match its format specifier; text beyond 159
// characters is cut.
std::string Printed(const char* format, auto... values)
{
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}
}  // namespace

std::string DescribePan(const Morva::Position::GeoCoordinates& before, const Morva::Position::GeoCoordinates& after,
                        double metresPerPoint, float zoom)
{
    // The drag of 100, -150 is 180.3 points long. Times 1.29 m a point that is about 232.6 m,
    // which the reader can hold against the distance the centre moved.
    const double points = std::hypot(kPanTo[0] - kPanFrom[0], kPanTo[1] - kPanFrom[1]);
    return Printed("pan by %.0f, %.0f points: the centre moved %.0f m, %.1f points of %.2f m; centre %.5f, %.5f, "
                   "zoom %.2f",
                   kPanTo[0] - kPanFrom[0], kPanTo[1] - kPanFrom[1], before.DistanceTo(after), points,
                   metresPerPoint, after.latitude, after.longitude, static_cast<double>(zoom));
}

std::string DescribePinch(float zoomBefore, float zoomAfter, double pointsAway)
{
    return Printed("pinch x%.0f about %.0f, %.0f: zoom %.2f to %.2f, the place under the fingers %.0f px away",
                   kPinchScale, kPinchAt[0], kPinchAt[1], static_cast<double>(zoomBefore),
                   static_cast<double>(zoomAfter), pointsAway);
}

std::string DescribeTap(double x, double y, const std::vector<TappedThing>& things)
{
    std::string line = Printed("tap at %.0f, %.0f:", x, y);
    // A space follows the colon before the first thing, and "; " comes before each later one.
    const char* separator = " ";
    for (const TappedThing& thing : things)
    {
        line += separator;
        separator = "; ";
        switch (thing.kind)
        {
        case TappedThing::Kind::Pin:
            // The pin is named by the route's start street; its own coordinates are not printed.
            line += std::string("the pin on ") + kRouteStart.street;
            break;
        case TappedThing::Kind::Route:
            line += "the route";
            break;
        case TappedThing::Kind::OtherMapObject:
            line += "a map object";
            break;
        case TappedThing::Kind::Poi:
            line += Printed("a POI at %.5f, %.5f", thing.at.latitude, thing.at.longitude);
            break;
        case TappedThing::Kind::City:
            line += Printed("a city at %.5f, %.5f", thing.at.latitude, thing.at.longitude);
            break;
        case TappedThing::Kind::SpeedCamera:
            line += Printed("a speed camera at %.5f, %.5f", thing.at.latitude, thing.at.longitude);
            break;
        case TappedThing::Kind::Map:
            line += Printed("the map at %.5f, %.5f", thing.at.latitude, thing.at.longitude);
            break;
        }
    }
    // With no things the line still ends in its colon, which " nothing" completes.
    return things.empty() ? line + " nothing" : line;
}
}  // namespace MorvaApiDemo
