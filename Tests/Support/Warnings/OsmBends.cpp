// The reference three-point curvature scan over the extract's way points.

#include "Support/Warnings/OsmRoadWarnings.h"

#include <cmath>

namespace MorvaTest::Warnings
{
namespace
{
constexpr double kLongestPart = 80.0;      // 1e-5 degree
constexpr double kWidestDeviation = 40.0;  // degrees from the bend's mean
constexpr double kHair = 0.01;             // degrees, or units of a part

// Degrees clockwise from north, on the plane whose east is scaled by the cosine of the mean latitude.
double Heading(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    const double latitude = (a.lY + b.lY) * 0.5e-5 * M_PI / 180.0;
    return std::atan2(std::cos(latitude) * (b.lX - a.lX), static_cast<double>(b.lY - a.lY)) * 180.0 / M_PI;
}

// The signed turn at b, clockwise positive, in (-180, 180].
double Deviation(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b, const Library::LONGPOSITION& c)
{
    double turn = Heading(b, c) - Heading(a, b);
    while (turn > 180.0)
        turn -= 360.0;
    while (turn <= -180.0)
        turn += 360.0;
    return turn;
}
}  // namespace

std::optional<OsmRoadWarnings::Bend> OsmRoadWarnings::BendFrom(const std::vector<Library::LONGPOSITION>& points,
                                                               size_t first) const
{
    if (first == 0 || first + 1 >= points.size())
        return std::nullopt;
    const auto known = [&](size_t to)
    { return m_wayOfSegment.contains({{points[to - 1].lX, points[to - 1].lY}, {points[to].lX, points[to].lY}}); };
    if (!known(first) || !known(first + 1))
        return std::nullopt;
    Bend bend;
    bend.vertices.push_back(points[first]);
    const double start = Deviation(points[first - 1], points[first], points[first + 1]);
    const bool right = start > 0.0;
    bend.clear = std::fabs(start) > kHair;
    double sum = std::fabs(start);
    for (size_t at = first + 1; at + 1 < points.size(); ++at)
    {
        if (!known(at + 1))
            return std::nullopt;
        const double turn = Deviation(points[at - 1], points[at], points[at + 1]);
        const double part = std::hypot(double(points[at].lX - points[at - 1].lX), double(points[at].lY - points[at - 1].lY));
        const double fromMean = std::fabs(sum / static_cast<double>(bend.vertices.size()) - std::fabs(turn));
        bend.clear = bend.clear && std::fabs(turn) > kHair && std::fabs(part - kLongestPart) > kHair &&
                     std::fabs(fromMean - kWidestDeviation) > kHair;
        if ((turn > 0.0) != right || part > kLongestPart || fromMean > kWidestDeviation)
            break;
        sum += std::fabs(turn);
        bend.vertices.push_back(points[at]);
    }
    return bend;
}
}  // namespace MorvaTest::Warnings
