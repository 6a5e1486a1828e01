// The grid notations against GeographicLib, the reference implementation of MGRS, UTM and GEOREF: the same text
// gives the same position to the 1e-5 degree of the engine's units (one unit for the rounding of two computations
// that agree to far less).
#include "Search/Source/Search/Geocoder/Coordinate/CCoordinate.h"
#include "Search/Source/Search/Geocoder/Coordinate/GridNotations.h"

#include <GeographicLib/Georef.hpp>
#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace
{
void ExpectSamePosition(const Library::LONGPOSITION& found, double latitude, double longitude)
{
    EXPECT_LE(std::abs(found.lY - static_cast<int32_t>(std::lround(latitude * 1e5))), 1) << latitude;
    EXPECT_LE(std::abs(found.lX - static_cast<int32_t>(std::lround(longitude * 1e5))), 1) << longitude;
}

// Latitudes and longitudes over the UTM range of both hemispheres, away from the bands' edges where a grid square
// belongs to two bands.
template <class Visit> void ForGridPoints(Visit visit)
{
    for (double latitude = -79.3; latitude < 84; latitude += 6.7)
    {
        for (double longitude = -177.7; longitude < 180; longitude += 13.9)
            visit(latitude, longitude);
    }
}

TEST(GridNotationsPeerTest, MgrsReferencesAtEveryPrecision)
{
    ForGridPoints(
        [](double latitude, double longitude)
        {
            int zone = 0;
            bool north = false;
            double x = 0;
            double y = 0;
            GeographicLib::UTMUPS::Forward(latitude, longitude, zone, north, x, y);
            for (int precision = 1; precision <= 5; ++precision)
            {
                std::string mgrs;
                GeographicLib::MGRS::Forward(zone, north, x, y, latitude, precision, mgrs);
                SCOPED_TRACE(mgrs);
                int cornerZone = 0;
                bool cornerNorth = false;
                double cornerX = 0;
                double cornerY = 0;
                int cornerPrecision = 0;
                GeographicLib::MGRS::Reverse(mgrs, cornerZone, cornerNorth, cornerX, cornerY, cornerPrecision,
                                             /*centerp=*/false);
                double cornerLatitude = 0;
                double cornerLongitude = 0;
                GeographicLib::UTMUPS::Reverse(cornerZone, cornerNorth, cornerX, cornerY, cornerLatitude,
                                               cornerLongitude);
                ExpectSamePosition(Search::CCoordinate::Convert(Root::CString(mgrs)), cornerLatitude, cornerLongitude);
            }
        });
}

TEST(GridNotationsPeerTest, UtmCoordinates)
{
    ForGridPoints(
        [](double latitude, double longitude)
        {
            int zone = 0;
            bool north = false;
            double easting = 0;
            double northing = 0;
            GeographicLib::UTMUPS::Forward(latitude, longitude, zone, north, easting, northing);
            SCOPED_TRACE(std::to_string(zone) + " " + std::to_string(easting) + " " + std::to_string(northing));
            double backLatitude = 0;
            double backLongitude = 0;
            GeographicLib::UTMUPS::Reverse(zone, north, easting, northing, backLatitude, backLongitude);
            ExpectSamePosition(
                Search::GridNotations::UtmToLatLon(north ? northing : northing - 10000000, easting, zone),
                backLatitude, backLongitude);
        });
}

TEST(GridNotationsPeerTest, GeorefReferencesAtEveryPrecision)
{
    ForGridPoints(
        [](double latitude, double longitude)
        {
            for (int precision = 1; precision <= 4; ++precision)
            {
                std::string georef;
                GeographicLib::Georef::Forward(latitude, longitude, precision, georef);
                SCOPED_TRACE(georef);
                double cornerLatitude = 0;
                double cornerLongitude = 0;
                int cornerPrecision = 0;
                GeographicLib::Georef::Reverse(georef, cornerLatitude, cornerLongitude, cornerPrecision,
                                               /*centerp=*/false);
                ExpectSamePosition(Search::CCoordinate::Convert(Root::CString(georef)), cornerLatitude,
                                   cornerLongitude);
            }
        });
}

// Every 100 km square of every band in the zones beside the antimeridian, the three column sets and a zone at the
// prime meridian. The peer accepts squares up to some way outside their band and checks each column; the engine
// accepts a row that reaches into the band anywhere in the zone. Both take a square to the same place.
TEST(GridNotationsPeerTest, EverySquareOfABandIsWhereThePeerPutsIt)
{
    const std::string bands = "CDEFGHJKLMNPQRSTUVWX";
    const std::string letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    for (const int zone : {1, 2, 3, 31, 60})
    {
        for (size_t band = 0; band < bands.size(); ++band)
        {
            const double south = -80.0 + 8 * band;
            const double north = band + 1 == bands.size() ? 84 : south + 8;
            for (const char column : letters)
            {
                for (const char row : letters.substr(0, 20))
                {
                    char text[16];
                    std::snprintf(text, sizeof(text), "%02d%c%c%c55", zone, bands[band], column, row);
                    SCOPED_TRACE(text);
                    std::optional<std::pair<double, double>> peer;
                    try
                    {
                        int peerZone = 0;
                        bool peerNorth = false;
                        double x = 0;
                        double y = 0;
                        int precision = 0;
                        GeographicLib::MGRS::Reverse(text, peerZone, peerNorth, x, y, precision, /*centerp=*/false);
                        double latitude = 0;
                        double longitude = 0;
                        GeographicLib::UTMUPS::Reverse(peerZone, peerNorth, x, y, latitude, longitude);
                        peer.emplace(latitude, longitude);
                    }
                    catch (const GeographicLib::GeographicErr&)
                    {
                    }
                    const Library::LONGPOSITION found = Search::CCoordinate::Convert(Root::CString(text));
                    if (found.IsValid())
                    {
                        // On the earth, and its title reads back.
                        EXPECT_GE(found.lX, -18000000);
                        EXPECT_LT(found.lX, 18000000);
                        const Library::LONGPOSITION back =
                            Search::CCoordinate::Convert(Search::CCoordinate::Convert(found));
                        EXPECT_LE(std::abs(back.lX - found.lX), 15);
                        EXPECT_LE(std::abs(back.lY - found.lY), 15);
                    }
                    if (found.IsValid() && peer)
                    {
                        // The series strays up to 1.2 km from the exact projection far off the central meridian.
                        const double eastKm = std::remainder(found.lX / 1e5 - peer->second, 360.0) * 111.2 *
                                              std::cos(peer->first / 57.29577951308232);
                        EXPECT_LT(std::hypot(eastKm, (found.lY / 1e5 - peer->first) * 111.2), 1.2);
                    }
                    else if (found.IsValid())
                    {
                        EXPECT_GT(found.lY / 1e5, south - 1);
                        EXPECT_LT(found.lY / 1e5, north + 1);
                    }
                    else if (peer)
                    {
                        EXPECT_TRUE(peer->first < south || peer->first > north) << peer->first;
                    }
                }
            }
        }
    }
}
}  // namespace
