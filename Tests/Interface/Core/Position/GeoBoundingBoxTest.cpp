// What a box contains and meets, on the engine's grid of 1e-5 degree with its edges inside; a box across the 180th
// meridian; boxes and coordinates that are not valid meet nothing.
#include "Core/Position/GeoBoundingBox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Morva::Position::GeoBoundingBox;
using Morva::Position::GeoCoordinates;

// Monaco's harbour: 43.72 to 43.75 north, 7.40 to 7.44 east.
const GeoBoundingBox kHarbour({43.75, 7.40}, {43.72, 7.44});
// Fiji: 177 east over the meridian to 178 west.
const GeoBoundingBox kFiji({-16.0, 177.0}, {-19.0, -178.0});
// The whole turn from pole to pole. Coordinates and boxes that are not valid are tried against it,
// so their position cannot be the reason for a refusal, just their validity.
const GeoBoundingBox kWorld({90.0, -180.0}, {-90.0, 180.0});
}  // namespace

// Compares in whole units of 1e-5 degree. 7.440001 is 744000.1 units, cut to 744000, which is the
// east edge itself and so inside; 7.44001 is 744001 and outside. In the same way 43.71999 is
// 4371999, one unit below the south edge at 4372000.
TEST(GeoBoundingBoxTest, ContainsTheCoordinatesOnItsGridAndEdges)
{
    // The empty braces in a row stand for a default box or coordinate, which is not valid.
    const struct
    {
        const char* what;
        GeoBoundingBox box;
        GeoCoordinates coordinates;
        bool contained;
    } cases[] = {
        {"inside", kHarbour, {43.7384, 7.4246}, true},
        {"the north-west corner", kHarbour, {43.75, 7.40}, true},
        {"the south-east corner", kHarbour, {43.72, 7.44}, true},
        {"on the east edge", kHarbour, {43.73, 7.44}, true},
        // Within the unit of the edge: the same unit.
        {"a millionth past the east edge", kHarbour, {43.73, 7.440001}, true},
        {"a unit past the east edge", kHarbour, {43.73, 7.44001}, false},
        {"a unit south of the box", kHarbour, {43.71999, 7.42}, false},
        {"west of the box", kHarbour, {43.73, 7.3}, false},
        {"east of the meridian", kFiji, {-17.5, 179.5}, true},
        {"west of the meridian", kFiji, {-17.5, -179.5}, true},
        {"on the meridian", kFiji, {-17.5, 180.0}, true},
        {"beyond the box's east edge", kFiji, {-17.5, -177.0}, false},
        {"the world's corners", kWorld, {-90.0, 180.0}, true},
        {"an unset coordinate", kWorld, {}, false},
        {"a latitude beyond the pole", kWorld, {90.00001, 0.0}, false},
        {"a NaN longitude", kWorld, {0.0, std::nan("")}, false},
        {"an unset box", {}, {0.0, 0.0}, false},
        {"a box with a corner beyond the pole", GeoBoundingBox({91.0, 0.0}, {-1.0, 1.0}), {0.0, 0.5}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The kFiji rows need the box read eastward from its left edge: its west edge, 177, is
        // numerically greater than its east edge, -178, so a plain left <= x <= right would hold
        // for no longitude.
        EXPECT_EQ(c.contained, c.box.ContainsCoordinate(c.coordinates));
    }
}

// Edges belong to both boxes, so sharing one edge or a single corner is enough to meet, while a
// gap of one unit, 7.44 against 7.44001, is not.
TEST(GeoBoundingBoxTest, MeetsTheBoxesItSharesAPointWith)
{
    const struct
    {
        const char* what;
        GeoBoundingBox a, b;
        // Holds for both orders of a and b. The box from -179 to -178.5 lies within kFiji although
        // its numbers are below 177; the one from 170 to 176 ends a degree short of it.
        bool meet;
    } cases[] = {
        {"itself", kHarbour, kHarbour, true},
        {"a box inside it", kWorld, kHarbour, true},
        {"an overlapping box", kHarbour, GeoBoundingBox({43.74, 7.43}, {43.70, 7.50}), true},
        {"a box sharing its east edge", kHarbour, GeoBoundingBox({43.75, 7.44}, {43.72, 7.50}), true},
        {"a box sharing its south-east corner", kHarbour, GeoBoundingBox({43.72, 7.44}, {43.70, 7.50}), true},
        {"a box a unit east", kHarbour, GeoBoundingBox({43.75, 7.44001}, {43.72, 7.50}), false},
        {"a box to the south", kHarbour, GeoBoundingBox({43.0, 7.40}, {42.0, 7.44}), false},
        {"a box over the meridian's other side", kFiji, GeoBoundingBox({-17.0, -179.0}, {-18.0, -178.5}), true},
        {"a box west of one over the meridian", kFiji, GeoBoundingBox({-17.0, 170.0}, {-18.0, 176.0}), false},
        {"an unset box", kWorld, {}, false},
        {"an unset box, the other way", {}, kWorld, false},
        {"two unset boxes", {}, {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.meet, c.a.IntersectsGeoBoundingBox(c.b));
        // The answer must not depend on which box is asked, also when one of them is unset.
        EXPECT_EQ(c.meet, c.b.IntersectsGeoBoundingBox(c.a));
    }
}
