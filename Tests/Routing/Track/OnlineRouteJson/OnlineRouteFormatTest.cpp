/*
 * Checks how the JSON answer of an online route service becomes route objects. Small builders put
 * the text together from points, steps, legs and routes; the fixture parses it and hands it to
 * OnlineRouteFormat::FromJson along with the routing settings and the maps. Each leg becomes a
 * part of the route, and each step an element with a junction at its end. Avoids and traffic are
 * read from the route object itself. A route that can't be read is logged and left out, which is
 * why many checks look at the log as well as the result.
 */
#include "Routing/Source/Routing/Track/OnlineRouteJson/OnlineRouteFormat.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/Engine/RoutingMapsOf.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Routing::CJunctionBaseData;
using Routing::RouteSerialize::OnlineRouteFormat;
using Points = std::vector<Library::LONGPOSITION>;

// Points along a parallel near Monaco, 100 units (about 80 m) apart: P(0), P(1), ...
Library::LONGPOSITION P(int i)
{
    return {742000 + 100 * i, 4373000};
}

std::string Polyline(const Points& points)
{
    return Library::CGooglePolyline::Encode(points).GetBuffer();
}

// A step object: its points, its duration and the rest of its members as JSON text.
std::string Step(const Points& points, const std::string& duration, const std::string& rest = "")
{
    // The duration is put in as it stands, so a caller picks a JSON number with 12.7 or a JSON
    // string with quotes of its own. The comma is written only when more members follow, since a
    // trailing one would make the text invalid.
    return R"({"geometry":")" + Polyline(points) + R"(","duration":)" + duration + (rest.empty() ? "" : ",") + rest +
           "}";
}

std::string Leg(const std::vector<std::string>& steps)
{
    std::string text = R"({"parts":[)";
    for (size_t i = 0; i < steps.size(); ++i)
        text += (i ? "," : "") + steps[i];
    return text + "]}";
}

// A route object with its legs and the rest of its members; no avoids unless the rest has them.
std::string Route(const std::vector<std::string>& legs,
                  const std::string& rest = R"("activeAvoids":[],"availableAvoids":[])")
{
    std::string text = R"({"wpparts":[)";
    for (size_t i = 0; i < legs.size(); ++i)
        text += (i ? "," : "") + legs[i];
    return text + "]" + (rest.empty() ? "" : ",") + rest + "}";
}

// A smallest valid leg, for tests that look at something other than the steps.
const std::string kOneStepLeg = Leg({Step({P(0), P(1)}, "10")});

class OnlineRouteFormatTest : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        m_settings.m_eService = Routing::Google;
        m_settings.m_eVehicle = Routing::CarBasic;
        // Lines logged while the fixture was set up are dropped here, so the counts in a test
        // cover its own reads only.
        m_log.Take();
    }

    // The settings are handed over anew at each call, so a test changes m_settings before it
    // reads. Text that doesn't parse fails the test at once by name, so a slip in the builders
    // isn't mistaken for a route left out.
    std::vector<std::shared_ptr<Routing::IRoute>> Read(const std::string& text)
    {
        Root::JSONObject json;
        EXPECT_TRUE(json.Load(text.c_str())) << text;
        return OnlineRouteFormat::FromJson(m_settings, json, MorvaTest::RoutingMapsOf(m_manager));
    }

    CLogCapture m_log;
    Routing::CRoutingSettings m_settings{false};
};

TEST_F(OnlineRouteFormatTest, RouteComesFirstThenRoutesElseNothing)
{
    const std::string route = Route({kOneStepLeg});
    ASSERT_EQ(Read(R"({"route":)" + route + "}").size(), 1u);
    const auto routes = Read(R"({"routes":[)" + route + "]}");
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0]->GetService(), Routing::Google);
    EXPECT_TRUE(routes[0]->IsComputed());
    // With both members present "route" wins: one route comes back, not the two of the list.
    EXPECT_EQ(Read(R"({"route":)" + route + R"(,"routes":[)" + route + "," + route + "]}").size(), 1u);
    // An answer with neither member is no error: the list is empty and, as the next check shows,
    // no "Unable to" line is logged.
    EXPECT_TRUE(Read(R"({"other":1})").empty());
    EXPECT_EQ(m_log.CountContaining("Unable to"), 0u) << testing::PrintToString(m_log.Lines());
}

TEST_F(OnlineRouteFormatTest, ARouteThatCannotBeReadIsLeftOutAndTheOthersStay)
{
    // The object in the middle has no legs. It leaves no gap or null entry behind: the third route
    // moves up to index 1, which its two parts prove.
    const auto routes = Read(R"({"routes":[)" + Route({kOneStepLeg}) + R"(,{"activeAvoids":[]},)" +
                             Route({kOneStepLeg, kOneStepLeg}) + "]}");
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0]->PartCount(), 1u);
    EXPECT_EQ(routes[1]->PartCount(), 2u);
    EXPECT_EQ(m_log.Count("E Unable to parse route json!"), 1u);
    EXPECT_EQ(m_log.Count("E Unable to convert json to route"), 1u);
}

// Two legs: P0-P1-P2-P4 in three steps, then P4-P5-P6 in two. Indexes, distances and times restart per leg; a
// duration's fraction is cut off.
TEST_F(OnlineRouteFormatTest, EachLegIsAPartAndEachStepAnElementWithItsJunction)
{
    const auto routes =
        Read(R"({"route":)" +
             Route({Leg({Step({P(0), P(1)}, "12.7"), Step({P(1), P(2)}, "\"5\""), Step({P(2), P(3), P(4)}, "20")}),
                    Leg({Step({P(4), P(5)}, "7"), Step({P(5), P(6)}, "8")})}) +
             "}");
    ASSERT_EQ(routes.size(), 1u);
    const auto& route = routes[0];
    ASSERT_EQ(route->PartCount(), 2u);
    const auto first = route->At(0);
    const auto second = route->At(1);
    ASSERT_EQ(first->GetPartsCount(), 3u);
    ASSERT_EQ(second->GetPartsCount(), 2u);
    ASSERT_EQ(first->GetJunctionsCount(), 3u);
    ASSERT_EQ(second->GetJunctionsCount(), 2u);

    const double step = RouteCompute::PathUtils::GetPathLength({P(0), P(1)});
    // An element's start time is the sum of the steps before it: 0, then 12 from "12.7", then 12 +
    // 5 = 17, the 5 being given as a string. The last step adds 20, which makes the leg's 37.
    const double expectedTimes[] = {0.0, 12.0, 17.0};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const auto* element = first->GetPart(i);
        EXPECT_EQ(element->GetJunctionIndex(), i);
        EXPECT_DOUBLE_EQ(element->GetFromStartTime(), expectedTimes[i]);
        EXPECT_NEAR(element->GetFromStartDistance(), step * static_cast<double>(i), 1e-6);
        // An online element belongs to no road of the map, so code that looks up a road by its
        // offset must expect kNoOffset.
        EXPECT_EQ(element->GetElementInfo().m_nRoadOffset, CGraphElement::kNoOffset);
        EXPECT_EQ(element->GetElementInfo().GetFromPosition().lZ, 3);
        EXPECT_EQ(first->GetJunctionAt(static_cast<int>(i))->incomingElementIndex, i);
    }
    EXPECT_EQ(first->GetPart(2)->GetToXYPosition(), P(4));
    EXPECT_NEAR(first->GetLength(), 4 * step, 1e-6);
    EXPECT_DOUBLE_EQ(first->GetDuration(), 37.0);
    // A junction lies at the end of its step, not at the start. Element 2 begins two segments into
    // the leg, but its own step has two more, so junction 2 is at P4 with a distance of four
    // segments.
    EXPECT_EQ(first->GetJunctionAt(2)->position, P(4));
    EXPECT_NEAR(first->GetJunctionAt(2)->fromStartDistance, 4 * step, 1e-6);

    // The second leg counts from zero again: its second element starts after 7 seconds and one
    // segment, and its junctions refer to elements of this part only.
    EXPECT_EQ(second->GetPart(0)->GetJunctionIndex(), 0u);
    EXPECT_DOUBLE_EQ(second->GetPart(1)->GetFromStartTime(), 7.0);
    EXPECT_NEAR(second->GetPart(1)->GetFromStartDistance(), step, 1e-6);
    EXPECT_EQ(second->GetJunctionAt(1)->incomingElementIndex, 1u);
    EXPECT_DOUBLE_EQ(second->GetDuration(), 15.0);
    // The requests of a part are made from the leg's own geometry: the first point of its first
    // step and the last point of its last.
    EXPECT_EQ(second->GetFromRequest().GetReferencePosition(), P(4));
    EXPECT_EQ(second->GetToRequest().GetReferencePosition(), P(6));
}

TEST_F(OnlineRouteFormatTest, InstructionsGiveTypeInfoStreetsAndExit)
{
    const auto routes =
        Read(R"({"route":)" +
             Route({Leg({Step({P(0), P(1)}, "1"),
                         Step({P(1), P(2)}, "1",
                              R"("instruction":{"type":"JTRoundabout_N","info":"JIRoundabout","roundaboutExit":"3",)"
                              R"("fromStreet":"Rue A","nextStreet":"Rue B"})"),
                         Step({P(2), P(3)}, "1", R"("instruction":{"type":"JTLeft!","info":"none"})")})}) +
             "}");
    ASSERT_EQ(routes.size(), 1u);
    const auto part = routes[0]->At(0);
    // A step without an instruction still gets a junction, so that elements and junctions stay
    // paired by index.
    EXPECT_EQ(part->GetJunctionAt(0)->type, CJunctionBaseData::JTNone);
    EXPECT_EQ(part->GetJunctionAt(0)->info, CJunctionBaseData::JIUnassigned);
    const auto* roundabout = part->GetJunctionAt(1);
    EXPECT_EQ(static_cast<int>(roundabout->type), 17);
    EXPECT_EQ(roundabout->info, CJunctionBaseData::JIRoundabout);
    EXPECT_EQ(roundabout->roundaboutExitIndex, 3);
    EXPECT_STREQ(roundabout->fromRoad.GetBuffer(), "Rue A");
    EXPECT_STREQ(roundabout->nextRoad.GetBuffer(), "Rue B");
    // Names that aren't known, "JTLeft!" and "none", give the same result as no instruction at
    // all. They don't cost the route.
    EXPECT_EQ(part->GetJunctionAt(2)->type, CJunctionBaseData::JTNone);
    EXPECT_EQ(part->GetJunctionAt(2)->info, CJunctionBaseData::JIUnassigned);
}

// The map code carries over from step to step and from leg to leg; the from-map code is the previous step's.
TEST_F(OnlineRouteFormatTest, MapCodesCarryOverAcrossStepsAndLegs)
{
    const auto routes = Read(R"({"route":)" +
                             Route({Leg({Step({P(0), P(1)}, "1", R"("iso":"svk")"), Step({P(1), P(2)}, "1")}),
                                    Leg({Step({P(2), P(3)}, "1", R"("iso":"cze")")})}) +
                             "}");
    ASSERT_EQ(routes.size(), 1u);
    const auto first = routes[0]->At(0);
    const auto second = routes[0]->At(1);
    const CJunctionBaseData* junctions[] = {first->GetJunctionAt(0), first->GetJunctionAt(1), second->GetJunctionAt(0)};
    // Only the first and third step carry a code. The second takes "svk" from the step before it,
    // and the third crosses into a new leg yet still has "svk" as its from-map. The very first
    // junction has no step before it and uses its own code for both sides.
    const char* isos[] = {"svk", "svk", "cze"};
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(junctions[i]->iso, Library::CIso(isos[i]));
        EXPECT_EQ(junctions[i]->toMapIso, Library::CIso(isos[i]));
        EXPECT_EQ(junctions[i]->fromMapIso, Library::CIso("svk"));
    }
    EXPECT_EQ(first->GetPart(0)->GetMapIso(), Library::CIso("svk"));
    // The element keeps only the code its own step gave, so it is empty here although the junction
    // of the same step has the carried "svk".
    EXPECT_TRUE(first->GetPart(1)->GetMapIso().IsEmpty());
}

TEST_F(OnlineRouteFormatTest, AvoidListsSetTheSettingsAndTheCountryAvoids)
{
    // Both settings are there to be overruled: a list of active avoids replaces what the caller
    // had, so neither the ferries nor the entry for "ita" may survive in the route.
    m_settings.m_bAvoidFerries = true;
    m_settings.m_mapCountryAvoids[Library::CIso("ita")].insert(Routing::CAvoids::tolls);
    auto routes = Read(R"({"route":)" +
                       Route({kOneStepLeg}, R"("activeAvoids":["tolls","aut:highways","xyz1","specialarea"],)"
                                            R"("availableAvoids":["aut:tolls","deu:specialarea"])") +
                       "}");
    ASSERT_EQ(routes.size(), 1u);
    const Routing::CRoutingSettings& settings = routes[0]->GetRoutingSettings();
    EXPECT_TRUE(settings.m_bAvoidTollRoads);
    // A plain "tolls" sets the general flag, while "aut:highways" goes to the country and leaves
    // the motorway flag alone. "specialarea" without a country sets nothing, and neither does the
    // unknown "xyz1"; both pass without a log line.
    EXPECT_FALSE(settings.m_bAvoidMotorways || settings.m_bAvoidSpecialArea || settings.m_bAvoidUnPavedRoads ||
                 settings.m_bAvoidFerries);
    ASSERT_EQ(settings.m_mapCountryAvoids.size(), 1u);
    EXPECT_EQ(settings.m_mapCountryAvoids.at(Library::CIso("aut")),
              std::unordered_set<Routing::CAvoids::ECountryAvoid>{Routing::CAvoids::highways});
    // Available avoids are only what the route could avoid. They are kept as pairs of country and
    // kind and don't touch the settings.
    const Routing::IRoute::CountryAvoids expected{{Library::CIso("aut"), Routing::CAvoids::tolls},
                                                  {Library::CIso("deu"), Routing::CAvoids::specialarea}};
    EXPECT_EQ(routes[0]->GetRawAvoids(), expected);
    EXPECT_TRUE(m_log.Lines().empty()) << testing::PrintToString(m_log.Lines());

    // An available avoid needs a country, so the plain "tolls" is logged and dropped. The active
    // list is missing altogether, which is not the same as an empty one: the caller's settings
    // stay. The route itself is still returned.
    routes = Read(R"({"route":)" + Route({kOneStepLeg}, R"("availableAvoids":["tolls"])") + "}");
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_TRUE(routes[0]->GetRawAvoids().empty());
    EXPECT_TRUE(routes[0]->GetRoutingSettings().m_bAvoidFerries) << "no active avoids: the settings' stay";
    EXPECT_EQ(m_log.Count("E ParseAvoids unknown avoid type"), 1u);
    EXPECT_EQ(m_log.Count("W OnlineFormatRouteFromJson - avoids not properly set"), 1u);
}

// P0 ... P4 in one step of four segments of s metres each.
TEST_F(OnlineRouteFormatTest, TrafficSectionsBecomeStretchesOverTheRoutePoints)
{
    // The first section runs from 0.25 s to 0.75 s, inside the first segment. The second runs from
    // 0.5 s to 2.5 s, so it overlaps the first and takes in P1 and P2. Its jam factor and delay
    // are strings, which are read like numbers.
    const double s = RouteCompute::PathUtils::GetPathLength({P(0), P(1)});
    const std::string traffic = R"("traffic":[{"offset":)" + std::to_string(s * 0.25) + R"(,"length":)" +
                                std::to_string(s * 0.5) + R"(,"jam_factor":2,"delay":-30},{"offset":)" +
                                std::to_string(s * 0.5) + R"(,"length":)" + std::to_string(s * 2.0) +
                                R"(,"jam_factor":"3","delay":"40"}])";
    const auto routes = Read(R"({"route":)" +
                             Route({Leg({Step({P(0), P(1), P(2), P(3), P(4)}, "10")})},
                                   R"("activeAvoids":[],"availableAvoids":[],)" + traffic) +
                             "}");
    ASSERT_EQ(routes.size(), 1u);
    const std::vector<CTrafficRouteData> stretches = routes[0]->GetRawTrafficFlags().getOnRouteData();
    ASSERT_EQ(stretches.size(), 2u);
    // The delay of -30 is raised to zero: a stretch never shortens the travel time.
    EXPECT_DOUBLE_EQ(stretches[0].m_dDelay, 0.0);
    EXPECT_EQ(stretches[0].m_eJamFactor, 2);
    EXPECT_DOUBLE_EQ(stretches[1].m_dDelay, 40.0);
    EXPECT_EQ(stretches[1].m_eJamFactor, 3);
    // The tolerance is needed because std::to_string writes only six decimals, so the offset read
    // back is not exactly the one computed here.
    EXPECT_NEAR(stretches[1].m_dOffset, s * 0.5, 1e-3);
    // Between two points: its two ends only; across P1 and P2: four points, so the box reaches from the middle of
    // the first segment to the middle of the third.
    EXPECT_NEAR(stretches[0].m_position.lX, P(0).lX + 25, 1);
    EXPECT_NEAR(stretches[1].m_position.lX, P(0).lX + 50, 1);
    EXPECT_NEAR(stretches[1].m_boundary.lRight, P(2).lX + 50, 1);
    EXPECT_EQ(m_log.CountContaining("js:handlers.trafficAdded(["), 2u);
    // The message carries the box of the stretch: a quarter of the 100 units after 742000 is
    // 742025, three quarters is 742075. All points share one latitude, so that value appears
    // twice.
    EXPECT_EQ(m_log.Lines()[0], "T js:handlers.trafficAdded([742025, 4373000, 742075, 4373000]);\n");
}

// What the form cannot hold as a route leaves it out with the message, and never throws: a country code that is
// no code (std::invalid_argument of the country codes), a leg without steps, a step without points, a route
// without legs.
TEST_F(OnlineRouteFormatTest, BadCodesAndEmptyLegsOrGeometryLeaveTheRouteOut)
{
    // The cases fail at different depths, from the list of legs down to the points of a step, and
    // in the avoid lists beside them. The outcome is the same for each: the whole route goes, not
    // just the bad leg or step.
    const struct
    {
        const char* name;
        std::string route;
    } cases[] = {
        {"step iso", Route({Leg({Step({P(0), P(1)}, "1", R"("iso":"de")")})})},
        {"active avoid code", Route({kOneStepLeg}, R"("activeAvoids":["ab1c:tolls"],"availableAvoids":[])")},
        {"available avoid code", Route({kOneStepLeg}, R"("activeAvoids":[],"availableAvoids":["abcdefghij:tolls"])")},
        {"no steps", Route({R"({"parts":[]})"})},
        {"no geometry", Route({Leg({R"({"duration":3})"})})},
        {"geometry of no point", Route({Leg({R"({"geometry":"_","duration":3})"})})},
        {"no legs", Route({})},
        {"parts not an array", Route({R"({"parts":"x"})"})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, or the messages of earlier cases would add up and the
        // counts of one would fail.
        m_log.Take();
        std::vector<std::shared_ptr<Routing::IRoute>> routes;
        // The bad route stands before a good one, so the single result proves that reading goes on
        // after the failure. An exception from a country code has to be caught inside FromJson,
        // for one that escaped would lose the good route too.
        EXPECT_NO_THROW(routes = Read(R"({"routes":[)" + c.route + "," + Route({kOneStepLeg}) + "]}"));
        EXPECT_EQ(routes.size(), 1u);
        EXPECT_EQ(m_log.Count("E Unable to parse route json!"), 1u);
        EXPECT_EQ(m_log.Count("E Unable to convert json to route"), 1u);
    }
}
}  // namespace
