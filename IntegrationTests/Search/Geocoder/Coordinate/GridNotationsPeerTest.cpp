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
#include <cstdlib>
#include <string>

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
}  // namespace
