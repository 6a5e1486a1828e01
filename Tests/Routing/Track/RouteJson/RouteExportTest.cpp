/*
 * Checks how a route is written out: durations and distances as words, geometry as encoded
 * polylines, and whole routes as JSON with legs, totals and arrival times. The text tests call the
 * helpers directly on hand-made elements. The fixture draws a map with three roads in a row, and
 * ComputedRoute lays one element on each with known lengths and durations, so that the sums can be
 * worked out by hand. One road is stored against the direction of travel, which makes a mix-up of
 * the two directions visible in the points.
 */
#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/Environment/ScopedLocale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Routing::RouteSerialize::AppendElementGeometryToRouteAndLegPolylines;
using Routing::RouteSerialize::RawGeometryFormat;
using Routing::RouteSerialize::RoutingTestApiJSONFormat;
using Routing::RouteSerialize::getTextRepresentation;
using Routing::RouteSerialize::routeToGooglePolyline;

std::string Text(const Root::CString& text)
{
    return text.GetBuffer();
}

TEST(RouteExportTextTest, DurationsAndDistancesReadAsWords)
{
    const struct
    {
        double seconds;
        const char* text;
    } durations[] = {
        {3725.0, "1 hour 2 minutes 5 seconds"},
        {7260.0, "2 hours 1 minute 0 seconds"},
        {3600.0, "1 hour 0 minutes 0 seconds"},
        {59.9, "59 seconds"},
        {61.0, "1 minute 1 second"},
        {0.0, "0 seconds"},
    };
    for (const auto& d : durations)
        EXPECT_EQ(Text(getTextRepresentation(d.seconds)), d.text) << d.seconds;
    // A decimal point whatever the user's locale.
    for (const char* locale : {"", "de_DE.UTF-8"})
    {
        SCOPED_TRACE(locale);
        const MorvaTest::ScopedLocale scoped(locale);
        EXPECT_EQ(Text(getTextRepresentation(12345.0, false)), "12.345 km");
        // 12345 m / 1609.344 m per mile = 7.670827, with six decimals where kilometres have three.
        EXPECT_EQ(Text(getTextRepresentation(12345.0, true)), "7.670827 mi");
    }
}

// An element stored either way round is appended in the direction of travel, after the point the lists end with.
TEST(RouteExportTextTest, ElementsAppendInTravelOrderAndEncodeAsPolylines)
{
    const Library::LONGPOSITION start(200000, 100000);
    const Library::LONGPOSITION next(199990, 100010);
    for (const bool inverse : {false, true})
    {
        RouteCompute::Track::CWPPartElementCommon element;
        // Both rounds describe the same trip from start to next; the inverse flag makes up for the
        // swapped storage. That is why one expected text serves both.
        element.SetGeometry(inverse ? std::vector{next, start} : std::vector{start, next});
        if (inverse)
            element.SetInverseGeometry();
        // Both lists already hold the start point, and last names it. The element begins there
        // too, so just next may be added; a repeated start would change the encoded text.
        std::vector<Library::LONGPOSITION> route{start};
        std::vector<Library::LONGPOSITION> leg{start};
        Library::LONGPOSITION last = start;
        ASSERT_TRUE(AppendElementGeometryToRouteAndLegPolylines(&element, route, leg, last));
        EXPECT_EQ(last, next);
        EXPECT_EQ(route, leg);
        EXPECT_EQ(Text(Library::CGooglePolyline::Encode(route)), "_ibE_seKSR");
    }

    RouteCompute::Track::CWPPartElementCommon broken;
    // One invalid point is enough for the append to report failure.
    broken.SetGeometry({start, Library::LONGPOSITION::Invalid});
    std::vector<Library::LONGPOSITION> route;
    std::vector<Library::LONGPOSITION> leg;
    Library::LONGPOSITION last = start;
    EXPECT_FALSE(AppendElementGeometryToRouteAndLegPolylines(&broken, route, leg, last));
}

// The direction of travel is the element's own, not a guess from which of its ends the lists end with: a line that
// ends elsewhere (a start moved to the nearest point a car can leave from) or at both of its ends (a loop) still
// takes its points in travel order, each once.
//
//   P        Q        R       an element over P, Q, R, driven from R to P where inverse
TEST(RouteExportTextTest, AnElementsPointsFollowItsDirectionWhereverTheLineEnds)
{
    const Library::LONGPOSITION p(200000, 100000);
    const Library::LONGPOSITION q(200010, 100000);
    const Library::LONGPOSITION r(200020, 100000);
    const Library::LONGPOSITION elsewhere(200030, 100010);
    using Points = std::vector<Library::LONGPOSITION>;
    const struct
    {
        const char* name;
        Points stored;
        bool inverse;
        Library::LONGPOSITION last;
        Points appended;
    } cases[] = {
        {"driven forward from elsewhere", {p, q, r}, false, elsewhere, {p, q, r}},
        {"driven backward from elsewhere", {p, q, r}, true, elsewhere, {r, q, p}},
        {"a loop driven backward", {p, q, r, p}, true, p, {r, q, p}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RouteCompute::Track::CWPPartElementCommon element;
        element.SetGeometry(Points(c.stored));
        if (c.inverse)
            element.SetInverseGeometry();
        // The lists start empty, so last alone says where the line ends.
        Points route;
        Points leg;
        Library::LONGPOSITION last = c.last;
        ASSERT_TRUE(AppendElementGeometryToRouteAndLegPolylines(&element, route, leg, last));
        EXPECT_EQ(route, c.appended);
        EXPECT_EQ(last, c.appended.back());
    }
}

//   A-------B-------C-------D      a route A -> B -> C -> D, one element per part; BC stored from C to B
class RouteExportTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture("A-------B-------C-------D");
        // Built here and not in the constructor, because the maps come from the picture loaded
        // just before; hence the optional.
        m_provider.emplace(RoutingMaps());
        m_settings.m_eVehicle = Routing::CarBasic;
    }

    std::shared_ptr<Routing::IRoute> ComputedRoute()
    {
        const std::vector<std::string> roads{"AB", "BC", "CD"};
        // Four waypoints give three parts, which must match the three names in roads, as the loop
        // indexes them by part. D has no road leading on, so its request sits on CD, the road that
        // arrives there.
        auto route = std::make_shared<RouteCompute::CRoute>(
            *m_provider, Routing::Offline,
            std::vector{RequestAt('A', "AB"), RequestAt('B', "BC"), RequestAt('C', "CD"), RequestAt('D', "CD")},
            m_settings, false);
        for (size_t i = 0; i < route->PartCount(); ++i)
        {
            const std::string& road = roads[i];
            auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>(
                RouteCompute::GraphElementOfRoad(*Road(road)));
            // BC is stored from C to B and then marked as inverse, so it is still travelled from B
            // to C.
            element->SetGeometry(road == "BC" ? std::vector{Junction('C'), Junction('B')}
                                              : std::vector{Junction(road[0]), Junction(road[1])});
            if (road == "BC")
                element->SetInverseGeometry();
            route->At(i)->AppendElement(std::move(element));
            // Lengths are 100, 101 and 102, all different, so a sum shows which parts went into
            // it. Each part takes 60 seconds.
            route->At(i)->SetLength(100.0 + double(i));
            route->At(i)->SetDuration(60.0);
            route->At(i)->Validate();
        }
        return route;
    }
    static Root::JSONObject Parsed(const Root::CString& text)
    {
        Root::JSONObject json;
        EXPECT_TRUE(json.Load(text.GetBuffer())) << text.GetBuffer();
        return json;
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
    Routing::CRoutingSettings m_settings{false};
};

TEST_F(RouteExportTest, LegsEndAtEveryWaypointButThePassThroughOnes)
{
    const auto route = ComputedRoute();
    Root::JSONObject all = Parsed(RoutingTestApiJSONFormat::ToJsonString(route, false, {}));
    EXPECT_EQ(all["legs"].GetArray().size(), 3u);

    // The set names waypoints by index: 1 is B, which no longer ends a leg. Parts 0 and 1 merge
    // into one leg from A to C, with 100 + 101 = 201 m and 60 + 60 = 120 s; part 2 remains as the
    // second leg with 102 m.
    Root::JSONObject json = Parsed(RoutingTestApiJSONFormat::ToJsonString(route, false, {1}));
    ASSERT_EQ(json["legs"].GetArray().size(), 2u);
    Root::JSONObject& first = json["legs"][0ul];
    EXPECT_EQ(first["distance"]["value"].GetValueAsInt(), 201);
    EXPECT_EQ(first["duration"]["value"].GetValueAsInt(), 120);
    // Map positions are whole numbers with 100000 units to a degree, lY being the latitude and lX
    // the longitude.
    EXPECT_DOUBLE_EQ(first["start_location"]["latitude"].GetValueAsDouble(), Junction('A').lY / 100000.0);
    EXPECT_DOUBLE_EQ(first["end_location"]["longitude"].GetValueAsDouble(), Junction('C').lX / 100000.0);
    EXPECT_EQ(json["legs"][1ul]["distance"]["value"].GetValueAsInt(), 102);

    EXPECT_EQ(json["distance"]["value"].GetValueAsInt(), 303);
    EXPECT_EQ(Text(json["distance"]["text"].GetValue()), "0.303 km");
    EXPECT_EQ(Text(json["duration"]["text"].GetValue()), "3 minutes 0 seconds");
    // The start time is read back from the first request, as the fixture sets none. Arrival adds
    // up the durations so far: 120 s at the end of the first leg, 180 s at the end of the route.
    const uint32_t start = route->At(0)->GetFromRequest().GetStartTime();
    EXPECT_EQ(json["eta"].GetValueAsUInt(), CLowTime::TimeToUnixTime(start + 180));
    EXPECT_EQ(first["eta"].GetValueAsUInt(), CLowTime::TimeToUnixTime(start + 120));

    // The route's points once each, BC in the direction of travel; each leg from its start waypoint.
    std::vector<Library::LONGPOSITION> points;
    Library::CGooglePolyline::Decode(json["route"].GetValue(), points);
    // Neighbouring parts share B and C, yet each appears once.
    EXPECT_EQ(points, (std::vector{Junction('A'), Junction('B'), Junction('C'), Junction('D')}));
    std::vector<Library::LONGPOSITION> second;
    Library::CGooglePolyline::Decode(json["legs"][1ul]["route"].GetValue(), second);
    EXPECT_EQ(second, (std::vector{Junction('C'), Junction('D')}));
}

TEST_F(RouteExportTest, AnInvalidPointGivesTheFaultInsteadOfTheRoute)
{
    const auto route = ComputedRoute();
    // The fault is put in after the route was built, into the middle part, so sound geometry on
    // both sides does not hide it.
    route->At(1)->GetPart(0)->SetGeometry({Junction('B'), Library::LONGPOSITION::Invalid});
    Root::JSONObject json = Parsed(RoutingTestApiJSONFormat::ToJsonString(route, true, {}));
    EXPECT_EQ(Text(json["status"].GetValue()), "SERIALIZATION FAULT");
    EXPECT_EQ(Text(json["error"].GetValue()),
              "Route serializatiou fault due to an invalid LONGPOSITION in m_arrRoadElementsParts.");
    // The fault replaces the route: no partial line is left for a reader to pick up.
    EXPECT_EQ(json.GetNode("route"), nullptr);

    const auto empty = Routing::RouteFactory::CreateRoute(Routing::Offline, m_settings);
    // A route without parts has no line to encode; the helper reports that as a failure, and the
    // JSON form turns it into the same fault status.
    EXPECT_FALSE(routeToGooglePolyline(empty, {}).success);
    EXPECT_NE(Text(RoutingTestApiJSONFormat::ToJsonString(empty, false, {})).find("SERIALIZATION FAULT"),
              std::string::npos);
}

TEST_F(RouteExportTest, RawGeometryHasAnEntryPerRoutePart)
{
    Root::JSONObject json = Parsed(RawGeometryFormat::ToJsonString(ComputedRoute()));
    ASSERT_EQ(json["routeParts"].GetArray().size(), 3u);
    Root::JSONObject& first = json["routeParts"][0ul];
    EXPECT_EQ(first["startPoint"]["lX"].GetValueAsInt(), Junction('A').lX);
    EXPECT_EQ(first["endPoint"]["lY"].GetValueAsInt(), Junction('B').lY);
    // The points of a route part are joined from two elements on; one element gives none.
    EXPECT_EQ(first.GetNode("geometryArray"), nullptr);
    // Here a route without parts is no fault: the output is an empty JSON string, two quote
    // characters.
    EXPECT_EQ(Text(RawGeometryFormat::ToJsonString(Routing::RouteFactory::CreateRoute(Routing::Offline, m_settings))),
              "\"\"");
}
}  // namespace
