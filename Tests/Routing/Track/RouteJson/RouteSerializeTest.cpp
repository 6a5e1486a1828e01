/*
 * Writes routes to text and reads them back in three forms: the whole route, a brief of requests
 * and settings, and the debug records of its parts. ComputedRoute supplies a filled route of two
 * parts and EmptyRoute one without parts; each serves as source in some tests and as target in
 * others. That way the tests see both what a successful read replaces and what a failed read must
 * leave alone.
 */
#include "Routing/Source/Routing/Track/RouteJson/RouteSerialize.h"

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Root/Source/Json/JSONObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Routing::RouteSerialize::BasicRouteFormat;
using Routing::RouteSerialize::BasicRouteInfo;
using Routing::RouteSerialize::DebugRouteInfo;

//   A-------B-------C      a route A -> B -> C, each part one element with an end junction
class RouteSerializeTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture("A-------B-------C");
        m_provider.emplace(RoutingMaps());
        m_settings.m_eVehicle = Routing::CarBasic;
    }

    std::shared_ptr<Routing::IRoute> ComputedRoute()
    {
        auto route = std::make_shared<RouteCompute::CRoute>(
            *m_provider, Routing::Offline,
            std::vector{RequestAt('A', "AB"), RequestAt('B', "BC"), RequestAt('C', "BC")}, m_settings, false);
        for (size_t i = 0; i < route->PartCount(); ++i)
        {
            const auto& part = route->At(i);
            const std::string road = i == 0 ? "AB" : "BC";
            auto element = std::make_unique<RouteCompute::Track::CWPPartElementCommon>(
                RouteCompute::GraphElementOfRoad(*Road(road)));
            element->SetGeometry({Junction(road[0]), Junction(road[1])});
            part->AppendElement(std::move(element));
            // Each part closes with an end junction at the second letter of its road, so the
            // junction lists have something to carry through the text.
            auto end = std::make_unique<Routing::CJunctionEntry>();
            end->type = Routing::CJunctionBaseData::JTEnd;
            end->position = Junction(road[1]);
            part->AppendJunction(std::move(end));
            // Lengths are 80 and 81, so a mix-up of the two parts shows up in the value read back.
            part->SetLength(80.0 + static_cast<double>(i));
            part->SetDuration(8.0);
            part->Validate();
        }
        // The parts differ in this flag as well: the first is passed, the second is not.
        route->At(0)->SetPassed();
        return route;
    }
    std::shared_ptr<Routing::IRoute> EmptyRoute()
    {
        return Routing::RouteFactory::CreateRoute(Routing::Offline, m_settings);
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
    Routing::CRoutingSettings m_settings{false};
};

TEST_F(RouteSerializeTest, AWholeRouteIsMadeAgainFromItsText)
{
    const Root::CString text = BasicRouteFormat::ToJsonString(ComputedRoute());
    Root::JSONObject json;
    ASSERT_TRUE(json.Load(text.GetBuffer()));
    EXPECT_EQ(std::string(json["parts"][0ul]["isPassed"].GetValue().GetBuffer()), "true");
    // Numbers are written as text with six decimals, so 81.0 becomes 81.000000.
    EXPECT_EQ(std::string(json["parts"][1ul]["length"].GetValue().GetBuffer()), "81.000000");

    const auto read = EmptyRoute();
    ASSERT_TRUE(BasicRouteFormat::FromJsonString(read, text, RoutingMaps()));
    ASSERT_EQ(read->PartCount(), 2u);
    EXPECT_EQ(read->GetRawRequests().size(), 3u);
    EXPECT_TRUE(read->At(0)->IsPassed());
    EXPECT_FALSE(read->At(1)->IsPassed());
    EXPECT_EQ(read->At(1)->GetLength(), 81.0);
    ASSERT_EQ(read->At(1)->GetPartsCount(), 1u);
    EXPECT_EQ(read->At(1)->GetPart(0)->Geometry().Raw(), (std::vector{Junction('B'), Junction('C')}));
    ASSERT_EQ(read->At(1)->GetJunctionsCount(), 1u);
    EXPECT_EQ(read->At(1)->GetJunctionAt(0)->position, Junction('C'));
    // Writing the read route again must give the identical text. This also covers fields that the
    // checks above do not name, as long as they are written.
    EXPECT_EQ(BasicRouteFormat::ToJsonString(read), text);
}

TEST_F(RouteSerializeTest, ATextThatCannotBeReadLeavesTheRouteAsItWas)
{
    const Root::CString good = BasicRouteFormat::ToJsonString(ComputedRoute());
    std::string noRequest = good.GetBuffer();
    // Renames the first start key, keeping the text valid JSON, so that the read fails on the
    // content and not on the syntax. The 6 counts the quotes. If the key were not found, replace
    // would throw and the test would stop here.
    noRequest.replace(noRequest.find("\"from\""), 6, "\"gone\"");
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no JSON", "{\"parts\":"},
        {"a part without its start", noRequest},
        {"a country that is no code",
         std::string(good.GetBuffer()).replace(std::string(good.GetBuffer()).find("\"deu\""), 5, "\"de\"")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The target already has two parts. A reader that cleared it before checking the text
        // would leave fewer behind.
        const auto route = ComputedRoute();
        EXPECT_FALSE(BasicRouteFormat::FromJsonString(route, Root::CString(c.text.c_str()), RoutingMaps()));
        EXPECT_EQ(route->PartCount(), 2u);
    }
}

TEST_F(RouteSerializeTest, ARouteWithoutPartsReadsBackWithoutParts)
{
    const Root::CString text = BasicRouteFormat::ToJsonString(EmptyRoute());
    EXPECT_EQ(std::string(text.GetBuffer()).find("parts"), std::string::npos);
    // The target is filled on purpose: the read succeeds and must remove its two parts, unlike a
    // failed read, which keeps them.
    const auto read = ComputedRoute();
    EXPECT_TRUE(BasicRouteFormat::FromJsonString(read, text, RoutingMaps()));
    EXPECT_TRUE(read->Empty());
}

TEST_F(RouteSerializeTest, TheBriefCarriesRequestsAndSettings)
{
    const Root::CString text = BasicRouteInfo::ToJsonString(ComputedRoute());
    BasicRouteInfo::Brief brief;
    // The first half of a brief holds the requests, one per waypoint, so two parts give three. The
    // second holds the settings and has to be ready before its value is taken.
    ASSERT_TRUE(BasicRouteInfo::FromJsonString(brief, text, RoutingMaps()));
    ASSERT_EQ(brief.first.size(), 3u);
    EXPECT_EQ(brief.first[2].GetReferencePosition(), Junction('C'));
    ASSERT_TRUE(brief.second.IsReady());
    EXPECT_EQ(brief.second.GetValue().m_eVehicle, Routing::CarBasic);

    // Without parts the brief is written as an empty JSON string, two quote characters.
    EXPECT_EQ(std::string(BasicRouteInfo::ToJsonString(EmptyRoute()).GetBuffer()), "\"\"");
    BasicRouteInfo::Brief untouched;
    EXPECT_FALSE(BasicRouteInfo::FromJsonString(untouched, Root::CString(), RoutingMaps()));
    // Valid JSON is not enough: an empty request list is refused just like an empty text, and the
    // brief stays empty both times.
    EXPECT_FALSE(BasicRouteInfo::FromJsonString(untouched, Root::CString("{\"requests\":[]}"), RoutingMaps()));
    EXPECT_TRUE(untouched.first.empty());
}

TEST_F(RouteSerializeTest, DebugRecordsOfSomePartsReadBackToTheirParts)
{
    const auto route = ComputedRoute();
    Routing::RouteExtendedInfo settled;
    settled.fromPosition = {Junction('B').lX, Junction('B').lY, 0};
    settled.toPosition = {Junction('C').lX, Junction('C').lY, 0};
    settled.endRoadID = 7;
    // Just part 1 gets a record, so the text has to keep the place of part 0 for the record to
    // find its way back.
    route->At(1)->CreateForwardDebugInfo()->AddOrModifyExtendedInfo(settled);
    const Root::CString text = DebugRouteInfo::ToJsonString(route);

    // A second route of the same shape, without debug data of its own, so what it holds afterwards
    // came from the text.
    const auto read = ComputedRoute();
    ASSERT_TRUE(DebugRouteInfo::FromJsonString(read, text));
    EXPECT_FALSE(read->At(0)->HasDebugInfo());
    EXPECT_TRUE(read->At(1)->HasDebugInfo());
    EXPECT_FALSE(DebugRouteInfo::FromJsonString(EmptyRoute(), text));  // entries and parts must match
}
}  // namespace
