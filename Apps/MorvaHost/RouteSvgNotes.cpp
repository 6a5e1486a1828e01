/*
 * Writes the texts laid over the picture in page pixels: street names along the route and the
 * scale bar. A street name goes to the middle of its stretch, turned with the road, and is left
 * out where the stretch is too short or another name is already near.
 */
#include "MorvaHost/RouteSvgNotes.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace MorvaHost
{
namespace
{
constexpr double kLabelPixelsPerCharacter = 6.4;  // DejaVu Sans at 11 px, on average
constexpr double kLabelClearance = 60.0;          // pixels between the centres of two labels

struct PagePoint
{
    double x = 0.0;
    double y = 0.0;
};

struct Label
{
    PagePoint at;
    double degrees = 0.0;  // clockwise on the page, -90 to 90 so that the text reads left to right
};

// Halfway along the points on the page, with the direction of the segment there; none for a stretch shorter than
// needed.
bool HalfwayAlong(const PageTransform& page, const std::vector<Library::LONGPOSITION>& points, double needed,
                  Label& label)
{
    std::vector<PagePoint> onPage;
    double length = 0.0;
    for (const Library::LONGPOSITION& point : points)
    {
        const PagePoint p{page.X(point), page.Y(point)};
        if (!onPage.empty())
            length += std::hypot(p.x - onPage.back().x, p.y - onPage.back().y);
        onPage.push_back(p);
    }
    // Fewer than two points have length 0 and fail here as well, as the caller needs at least 10
    // pixels.
    if (length < needed)
        return false;
    // Walks half the length: segments of 30, 50 and 20 leave 50, then 20 after the first, so the
    // middle is 20 / 50 of the way along the second. What is left stays above 0, so repeated
    // points are passed over and the division below never meets a segment of length 0.
    double left = length / 2.0;
    for (size_t i = 1; i < onPage.size(); ++i)
    {
        const double dx = onPage[i].x - onPage[i - 1].x;
        const double dy = onPage[i].y - onPage[i - 1].y;
        const double segment = std::hypot(dx, dy);
        if (segment < left)
        {
            left -= segment;
            continue;
        }
        label.at = {onPage[i - 1].x + dx * left / segment, onPage[i - 1].y + dy * left / segment};
        // As y grows downwards, the angle is clockwise, as SVG's rotate takes it. A road heading
        // down to the left at 135 degrees is labelled at -45, not upside down.
        label.degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
        if (label.degrees > 90.0)
            label.degrees -= 180.0;
        else if (label.degrees < -90.0)
            label.degrees += 180.0;
        return true;
    }
    return false;
}

std::string MetresText(double metres)
{
    char buffer[32];
    // The steps from 1000 up are whole kilometres, so no decimals are lost; a step of 1500 would
    // read "2 km".
    if (metres >= 1000.0)
        std::snprintf(buffer, sizeof buffer, "%.0f km", metres / 1000.0);
    else
        std::snprintf(buffer, sizeof buffer, "%.0f m", metres);
    return buffer;
}
}  // namespace

std::string StreetLabels(const PageTransform& page, const std::vector<RouteStreet>& streets)
{
    std::vector<PagePoint> placed;
    std::string svg;
    for (const RouteStreet& street : streets)
    {
        Label label;
        // A name of 11 characters needs 11 * 6.4 + 10 = 80.4 pixels of road.
        const double needed = double(street.name.size()) * kLabelPixelsPerCharacter + 10.0;
        if (street.name.empty() || !HalfwayAlong(page, street.points, needed, label))
            continue;
        bool crowded = false;
        // The street driven first keeps its label. One left out is not recorded, so it blocks no
        // later name.
        for (const PagePoint& other : placed)
            crowded = crowded || std::hypot(other.x - label.at.x, other.y - label.at.y) < kLabelClearance;
        if (crowded)
            continue;
        placed.push_back(label.at);
        char buffer[160];
        std::snprintf(buffer, sizeof buffer,
                      "<text class=\"street\" x=\"%.1f\" y=\"%.1f\" dy=\"-7\" transform=\"rotate(%.1f %.1f %.1f)\">",
                      label.at.x, label.at.y, label.degrees, label.at.x, label.at.y);
        svg += buffer + Root::CStringConversion::EscapeMarkup(street.name) + "</text>\n";
    }
    return svg;
}

std::string ScaleBar(const PageTransform& page)
{
    const double steps[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
    // The steps must stay in rising order, as the last that fits a quarter of the page wins. At 2
    // m a pixel on a page 1000 wide, 500 m takes 250 pixels and fits, 1000 m does not. When none
    // fits, the bar stays at 10 m.
    double metres = steps[0];
    for (const double step : steps)
    {
        if (step / page.MetresPerPixel() <= page.width / 4.0)
            metres = step;
    }
    const double pixels = metres / page.MetresPerPixel();
    const double x = 20.0;
    const double y = page.height - 20.0;
    char buffer[640];
    std::snprintf(buffer, sizeof buffer,
                  "<g id=\"scale\">\n"
                  "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"26\" fill=\"#ffffff\" fill-opacity=\"0.8\"/>\n"
                  "<path d=\"M%.1f %.1f v6 h%.1f v-6\" stroke=\"#303030\" stroke-width=\"2\" fill=\"none\"/>\n"
                  "<text class=\"note\" x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%s</text>\n</g>\n",
                  x - 8.0, y - 20.0, pixels + 16.0, x, y - 6.0, pixels, x + pixels / 2.0, y - 8.0,
                  MetresText(metres).c_str());
    return buffer;
}
}  // namespace MorvaHost
