// The road elements of public routes on the built maps of every extract, against the extract's own OpenStreetMap
// ways: the names, the one-way roads and the country; and the two ways of reading them against each other.
#include "Interface/Core/Routing/RoutingFixture.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Routing/Internal/RoadElementImpl.h"
#include "Core/Routing/Manager/Internal/RouteManagerImp.h"
#include "Core/Routing/RouteImpl.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Support/RoadReference/OsmRoads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
using namespace Morva::Router;
using Elements = std::vector<std::shared_ptr<RoadElement>>;
using Line = std::vector<Library::LONGPOSITION>;
using RoadElementsTest = InterfaceTest::RoutingFixture;

Library::LONGPOSITION EngineOf(const Morva::Position::GeoCoordinates& coordinates)
{
    return Morva::TypeLinkerTempl<Morva::Position::GeoCoordinates, Library::LONGPOSITION>()(coordinates);
}

// Within two units (about two metres) of a node of the line: the builder rounds the ways' nodes.
bool OnNode(const Line& line, const Library::LONGPOSITION& point)
{
    for (const Library::LONGPOSITION& node : line)
        if (std::abs(node.lX - point.lX) <= 2 && std::abs(node.lY - point.lY) <= 2)
            return true;
    return false;
}

bool Joins(const Line& line, const RoadElement& element)
{
    return OnNode(line, EngineOf(element.from)) && OnNode(line, EngineOf(element.to));
}

// The extract's ways by their nodes.
class WayIndex
{
public:
    explicit WayIndex(std::vector<MorvaTest::RoadReference::OsmRoad> ways) : m_ways(std::move(ways))
    {
        for (size_t way = 0; way < m_ways.size(); ++way)
            for (const Library::LONGPOSITION& node : m_ways[way].line)
                m_byNode[Key(node)].push_back(way);
    }

    // Whether the ways whose nodes the element runs between are tagged one way; none for the pieces that start or
    // end off a node, and where two such ways differ (a one-way and a two-way way between the same nodes).
    std::optional<bool> OneWayOf(const RoadElement& element) const
    {
        std::optional<bool> oneWay;
        const Library::LONGPOSITION from = EngineOf(element.from);
        for (int32_t dx = -2; dx <= 2; ++dx)
            for (int32_t dy = -2; dy <= 2; ++dy)
            {
                const auto found = m_byNode.find(Key({from.lX + dx, from.lY + dy}));
                if (found == m_byNode.end())
                    continue;
                for (const size_t way : found->second)
                {
                    if (!Joins(m_ways[way].line, element))
                        continue;
                    const bool tagged = m_ways[way].oneway != 0;
                    if (oneWay && *oneWay != tagged)
                        return std::nullopt;
                    oneWay = tagged;
                }
            }
        return oneWay;
    }

private:
    static uint64_t Key(const Library::LONGPOSITION& node)
    {
        return (static_cast<uint64_t>(static_cast<uint32_t>(node.lX)) << 32) | static_cast<uint32_t>(node.lY);
    }

    std::vector<MorvaTest::RoadReference::OsmRoad> m_ways;
    std::unordered_map<uint64_t, std::vector<size_t>> m_byNode;
};

bool NamedWayJoins(const MorvaTest::RoadReference::OsmRoadNames& names, const RoadElement& element)
{
    const auto named = names.lines.find(element.roadName);
    if (named == names.lines.end())
        return names.numbers.count(element.roadName) != 0;
    for (const Line& line : named->second)
        if (Joins(line, element))
            return true;
    return false;
}

Library::CIso IsoOf(const std::string& code)
{
    return Morva::TypeLinkerTempl<std::string, Library::CIso>()(code);
}

// The callback runs on the engine thread.
Elements CompleteElementsOf(const Route& route)
{
    auto complete = std::make_shared<std::promise<Elements>>();
    std::future<Elements> elements = complete->get_future();
    route.GetCompleteRoadElements([complete](Elements made) { complete->set_value(std::move(made)); });
    EXPECT_EQ(elements.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    return elements.get();
}

// Seeded car routes of every extract: each element of a car route is open to cars, one way where its way is
// tagged so, named as a way through its ends, in the extract's country; they follow each other, and their lengths
// and durations add up to the route's.
TEST_F(RoadElementsTest, ElementsAreTheWaysOfTheExtract)
{
    size_t twoWay = 0;
    for (const MorvaTest::BuiltExtract& extract : MorvaTest::kEveryBuiltExtract)
    {
        SCOPED_TRACE(extract.name);
        const std::vector<RoutePtr> routes = SeededRoutes(extract, 6, 131);
        const std::string osm = MorvaTest::OsmExtractPath(extract.name);
        const WayIndex ways(MorvaTest::RoadReference::ReadOsmRoads(osm));
        const auto names = MorvaTest::RoadReference::ReadOsmRoadNames(osm);
        size_t matched = 0;
        for (const RoutePtr& route : routes)
        {
            const Elements elements = route->GetRoadElements();
            ASSERT_FALSE(elements.empty());
            long length = 0, duration = 0;
            for (size_t index = 0; index < elements.size(); ++index)
            {
                const RoadElement& element = *elements[index];
                SCOPED_TRACE(element.uniqueId + " " + element.roadName);
                length += element.length;
                duration += element.duration;
                EXPECT_NE(element.direction, ERoadElementDirection::NoCars);
                EXPECT_NE(element.direction, ERoadElementDirection::Undefined);
                EXPECT_EQ(IsoOf(element.country), Library::CIso(extract.code));
                if (index > 0)
                {
                    EXPECT_GE(element.distanceFromStart, elements[index - 1]->distanceFromStart);
                }
                if (!element.roadName.empty())
                {
                    EXPECT_TRUE(NamedWayJoins(names, element));
                }
                // Roundabouts and motorways are one way without a tag that says so.
                if (const std::optional<bool> oneWay = ways.OneWayOf(element))
                {
                    ++matched;
                    if (*oneWay)
                    {
                        EXPECT_NE(element.direction, ERoadElementDirection::Both);
                    }
                    else
                    {
                        twoWay += element.direction == ERoadElementDirection::Both;
                    }
                }
            }
            // Each of them truncated.
            EXPECT_LE(route->length - length, static_cast<long>(elements.size()) + 1);
            EXPECT_GE(route->length - length, -1);
            EXPECT_LE(route->duration - duration, static_cast<long>(elements.size()) + 1);

            const Elements complete = CompleteElementsOf(*route);
            ASSERT_EQ(complete.size(), elements.size());
            for (size_t index = 0; index < elements.size(); ++index)
            {
                EXPECT_EQ(complete[index]->uniqueId, elements[index]->uniqueId);
                EXPECT_EQ(complete[index]->roadName, elements[index]->roadName);
                EXPECT_EQ(complete[index]->attributes, elements[index]->attributes);
                EXPECT_EQ(complete[index]->from, elements[index]->from);
            }
        }
        EXPECT_GT(matched, 0u);
    }
    EXPECT_GT(twoWay, 0u);
}

// Two routes over the same road name its pieces alike, and an element outlives its route.
TEST_F(RoadElementsTest, TheSamePieceHasTheSameIdOnEveryRoute)
{
    const Elements first = Computed(Ends(InterfaceTest::kCasino, InterfaceTest::kCosta))->GetRoadElements();
    const Elements second = Computed(Ends(InterfaceTest::kHarbour, InterfaceTest::kCosta))->GetRoadElements();
    std::map<std::string, std::shared_ptr<RoadElement>> byId;
    for (const std::shared_ptr<RoadElement>& element : first)
        byId[element->uniqueId] = element;
    size_t shared = 0;
    for (const std::shared_ptr<RoadElement>& element : second)
        if (const auto same = byId.find(element->uniqueId);
            same != byId.end() && !element->roadName.empty() && !same->second->roadName.empty())
        {
            ++shared;
            EXPECT_EQ(same->second->roadName, element->roadName);
            EXPECT_EQ(same->second->country, "mc");
        }
    // Both end on Avenue de la Costa.
    EXPECT_GT(shared, 0u);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(dynamic_cast<const RoadElementImpl*>(first.front().get()), nullptr);
}

// An online route has no graph elements behind it: none at once, the callback before the call returns.
TEST_F(RoadElementsTest, AnOnlineRouteHasNone)
{
    const RoutePtr online = RouteManagerImp::MakeRoute(
        Routing::RouteFactory::CreateRoute(Routing::Morva, Routing::CRoutingSettings(true)));
    EXPECT_TRUE(online->GetRoadElements().empty());
    bool called = false;
    online->GetCompleteRoadElements([&](Elements elements) { called = elements.empty(); });
    EXPECT_TRUE(called);
}
}  // namespace
