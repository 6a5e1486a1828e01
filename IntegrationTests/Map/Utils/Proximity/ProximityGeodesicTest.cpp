#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"

#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace
{
using Library::LONGPOSITION;
using Library::LONGRECT;

double GeodesicMetres(const LONGPOSITION& a, const LONGPOSITION& b)
{
    double metres = 0.0;
    GeographicLib::Geodesic::WGS84().Inverse(a.lY * 1e-5, a.lX * 1e-5, b.lY * 1e-5, b.lX * 1e-5, metres);
    return metres;
}

// The local ellipse measures on a sphere and the earth is not one: within 1 % of the radius either answer is
// right, beyond it the check must agree with the geodesic distance.
constexpr double kSphereTolerance = 0.01;

struct Draw
{
    LONGPOSITION centre;
    float radius;
    LONGPOSITION Near(std::mt19937& random) const
    {
        // Up to twice the radius away in either axis, in map units of latitude and of longitude at the centre.
        const double reach = radius * Map::ProximityCheck::kUnitsPerMetre * 2.0;
        const double xReach = reach / std::cos(centre.lY * 1e-5 * 3.14159265358979323846 / 180.0);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        const int64_t x = centre.lX + static_cast<int64_t>(unit(random) * xReach);
        return LONGPOSITION(static_cast<int32_t>(x > 18000000    ? x - 36000000
                                                 : x < -18000000 ? x + 36000000
                                                                 : x),
                            centre.lY + static_cast<int32_t>(unit(random) * reach));
    }
};

// Whether the distance lies clear of the radius; if so, the check's answer must be the geodesic one.
bool ExpectAgreement(bool seen, double metres, float radius)
{
    if (std::fabs(metres - radius) < radius * kSphereTolerance)
        return false;
    EXPECT_EQ(seen, metres < radius) << metres << " m";
    return true;
}

Draw DrawCentre(std::mt19937& random)
{
    std::uniform_int_distribution<int32_t> longitude(-18000000, 18000000);
    std::uniform_int_distribution<int32_t> latitude(-7000000, 7000000);
    std::uniform_real_distribution<float> radius(50.0f, 5000.0f);
    return {LONGPOSITION(longitude(random), latitude(random)), radius(random)};
}

TEST(ProximityGeodesicTest, APositionIsNearExactlyWhenItsGeodesicDistanceIsBelowTheRadius)
{
    std::mt19937 random(86);
    int decided = 0;
    for (int round = 0; round < 2000; ++round)
    {
        const Draw draw = DrawCentre(random);
        const Map::ProximityCheck check(draw.centre, draw.radius);
        const LONGPOSITION position = draw.Near(random);
        SCOPED_TRACE(testing::Message() << "centre " << draw.centre.lX << ", " << draw.centre.lY << " radius "
                                        << draw.radius << " position " << position.lX << ", " << position.lY);
        decided += ExpectAgreement(check.IsVisible(position), GeodesicMetres(draw.centre, position), draw.radius);
    }
    EXPECT_GT(decided, 1900);
}

TEST(ProximityGeodesicTest, ARectangleIsNearExactlyWhenItsNearestPointIs)
{
    std::mt19937 random(861);
    int decided = 0;
    for (int round = 0; round < 2000; ++round)
    {
        const Draw draw = DrawCentre(random);
        const Map::ProximityCheck check(draw.centre, draw.radius);
        const LONGPOSITION a = draw.Near(random);
        const LONGPOSITION b = draw.Near(random);
        // Rectangles that cross the 180th meridian are left to the position test.
        if (std::abs(a.lX - b.lX) > 18000000)
            continue;
        const LONGRECT rect(std::min(a.lX, b.lX), std::max(a.lY, b.lY), std::max(a.lX, b.lX), std::min(a.lY, b.lY));
        // On the small areas drawn here the nearest point of the rectangle is the centre clamped into it.
        const LONGPOSITION nearest(std::clamp(draw.centre.lX, rect.lLeft, rect.lRight),
                                   std::clamp(draw.centre.lY, rect.lBottom, rect.lTop));
        SCOPED_TRACE(testing::Message() << "centre " << draw.centre.lX << ", " << draw.centre.lY << " radius "
                                        << draw.radius << " rectangle " << rect.lLeft << ", " << rect.lTop << ", "
                                        << rect.lRight << ", " << rect.lBottom);
        decided += ExpectAgreement(check.IsVisible(rect), GeodesicMetres(draw.centre, nearest), draw.radius);
    }
    EXPECT_GT(decided, 1900);
}
}  // namespace
