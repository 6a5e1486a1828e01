/*
 * Checks GetAvoidedElementFactor, which turns a road's attributes and the traveller's avoids into
 * a cost factor and a set of kind bits. Each table row gives the attributes and the avoids;
 * AvoidsWith builds a CAvoids from them, and the loop compares both results. Avoids come from two
 * sources, global switches and flags tied to one country, and for an unpaved road either one alone
 * is enough. Factors of several matching kinds multiply, while their kinds are joined as bits.
 */
#include "Routing/Source/Routing/Common/Costs/AvoidedElementFactors.h"

#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Support/ElementWith.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using RouteCompute::AvoidedCountry;
using RouteCompute::AvoidedElementFactor;
using RouteCompute::AvoidedFerry;
using RouteCompute::AvoidedMotorway;
using RouteCompute::AvoidedSpecialArea;
using RouteCompute::AvoidedToll;
using RouteCompute::AvoidedUnpaved;
using RouteCompute::GetAvoidedElementFactor;
using Routing::CAvoids;
using Attributes = std::vector<std::pair<int, int>>;

// The global switches of the kinds given as EAvoidedKind bits, and the flags of one country.
CAvoids AvoidsWith(uint8_t globalKinds, const char* country, uint32_t countryFlags)
{
    CAvoids avoids;
    avoids.m_bAvoidTollRoads = (globalKinds & AvoidedToll) != 0;
    avoids.m_bAvoidMotorways = (globalKinds & AvoidedMotorway) != 0;
    avoids.m_bAvoidFerries = (globalKinds & AvoidedFerry) != 0;
    avoids.m_bAvoidSpecialArea = (globalKinds & AvoidedSpecialArea) != 0;
    avoids.m_bAvoidUnPavedRoads = (globalKinds & AvoidedUnpaved) != 0;
    // Without flags SetCountryAvoid is not called, so the country named in a row with flags 0 has
    // no influence on its result.
    if (countryFlags != 0)
        avoids.SetCountryAvoid(Library::CIso(country), CAvoids::ECountryAvoid(countryFlags));
    return avoids;
}

TEST(AvoidedElementFactorsTest, MultipliesTheFactorsOfEveryAvoidedKind)
{
    const Attributes motorway = {{MapReader::ControlledAccess, 1}, {MapReader::RoadClass, 0}};
    // Matches two kinds at once, so one road can show both the product of the factors and the
    // joined bits.
    const Attributes tollMotorway = {{MapReader::ControlledAccess, 1}, {MapReader::RoadClass, 0}, {MapReader::Toll, 1}};
    const Attributes specialArea = {{MapReader::SpecialArea, 1}, {MapReader::RoadClass, 2}};
    const Attributes ferry = {{MapReader::Ferry, 1}};
    const Attributes unpaved = {{MapReader::Unpaved, 1}};
    struct Case
    {
        const char* name;
        Attributes attributes;  // of a road of "deu"
        uint8_t globalKinds;
        const char* country;
        uint32_t countryFlags;
        double factor;
        uint8_t kinds;
        // Kinds set here are passed over even where the avoids name them. Rows that omit the field
        // keep 0, which passes over nothing.
        uint8_t leftAside = 0;  // the traveller's
    };
    // A whole country with its ferries gives 10 x 10 = 100. The walker's unpaved ferry would reach
    // 13 x 10 = 130, but with unpaved left aside it ends at 10 and reports the ferry bit alone.
    const Case cases[] = {
        {"no avoids", tollMotorway, 0, "deu", 0, 1.0, 0},
        {"toll by country, motorways globally", tollMotorway, AvoidedMotorway, "deu", CAvoids::tolls, 169.0,
         AvoidedToll | AvoidedMotorway},
        {"toll avoided, no toll road", motorway, AvoidedToll, "deu", 0, 1.0, 0},
        {"another country's flags", tollMotorway, 0, "aut", CAvoids::tolls | CAvoids::country, 1.0, 0},
        {"whole country", {}, 0, "deu", CAvoids::country, 10.0, AvoidedCountry},
        {"whole country and its ferries", ferry, 0, "deu", CAvoids::country | CAvoids::ferries, 100.0,
         AvoidedCountry | AvoidedFerry},
        {"ferries globally", ferry, AvoidedFerry, "deu", 0, 10.0, AvoidedFerry},
        {"special areas globally", specialArea, AvoidedSpecialArea, "deu", 0, 10.0, AvoidedSpecialArea},
        {"unpaved globally, paved road", {}, AvoidedUnpaved, "deu", 0, 1.0, 0},
        {"unpaved globally, unpaved road", unpaved, AvoidedUnpaved, "deu", 0, 13.0, AvoidedUnpaved},
        {"unpaved by country", unpaved, 0, "deu", CAvoids::unpaved, 13.0, AvoidedUnpaved},
        // A walker leaves the unpaved avoid aside: the default settings set it for the wheels.
        {"a walker on an unpaved road", unpaved, AvoidedUnpaved | AvoidedFerry, "deu", CAvoids::unpaved, 1.0, 0,
         AvoidedUnpaved},
        {"a walker on an unpaved ferry", {{MapReader::Unpaved, 1}, {MapReader::Ferry, 1}}, AvoidedUnpaved | AvoidedFerry,
         "deu", 0, 10.0, AvoidedFerry, AvoidedUnpaved},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CAvoids avoids = AvoidsWith(c.globalKinds, c.country, c.countryFlags);
        const AvoidedElementFactor avoided = GetAvoidedElementFactor(avoids, RoutingTest::ElementWith(c.attributes), c.leftAside);
        EXPECT_DOUBLE_EQ(avoided.factor, c.factor);
        // The factor alone can't tell which kind matched: a ferry, a special area and a whole
        // country each give 10.
        EXPECT_EQ(avoided.kinds, c.kinds);
    }
}
}  // namespace
