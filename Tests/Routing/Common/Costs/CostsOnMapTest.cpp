#include "Routing/Source/Routing/Common/Costs/CostFunctionFerry.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionTurnPenalty.h"

#include "Routing/Common/Costs/CostCandidate.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Support/PictureRouting.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using RouteCompute::CostFunctionFerry;
using RouteCompute::CostFunctionTurnPenalty;
using RouteCompute::MapReaderServiceProvider;
using RoutingTest::CostCandidate;
using Messages = std::vector<std::string>;

// The turn onto the candidate's road, arriving northwards on a road 1,000 units long: roadEnd is the road's end from
// the incoming road's start ({-1000, 1000} a left turn).
void TurnFromNorth(RouteCompute::ElementCostContext& context, Library::CPoint roadEnd)
{
    context.m_incomingVector = {0, 1000};
    context.m_roadVector = roadEnd;
}

class CostsOnMapTest : public RoutingTest::PictureRouting
{
protected:
    void Load(const std::string& drawing, std::set<std::string> ferries, double metresPerColumn, double metresPerRow)
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        picture.picture = drawing;
        for (const std::string& ferry : ferries)
            picture.access[ferry] = {{"motorcar", "yes"}};
        picture.ferries = std::move(ferries);
        picture.metresPerColumn = metresPerColumn;
        picture.metresPerRow = metresPerRow;
        LoadPicture(picture);
        m_provider.emplace(RoutingMaps());
    }

    // The level-0 element of the road from the junction towards its other end.
    CGraphElement From(char junction, const std::string& road)
    {
        MapReader::CAdjacentBufferStart start;
        start.m_iso = Library::CIso("deu");
        start.m_nOffset = static_cast<int32_t>(m_map->junctionOffsets.at(junction)[0]);
        const auto buffer = m_provider->GetAdjacentElements(start);
        CGraphElement element;
        bool forward = false;
        bool backward = false;
        for (unsigned char i = 0; buffer && buffer->GetGraphElement(i, forward, backward, true, element); ++i)
        {
            if (element.m_nRoadOffset == m_map->RoadId(road))
                return element;
        }
        ADD_FAILURE() << "no road " << road << " at " << junction;
        return {};
    }

    double FerryCost(const CGraphElement& entry, const CGraphElement& ferry)
    {
        CostCandidate candidate(ferry, entry);
        candidate.context.m_byRoadClass = 0;
        candidate.WithMessages();
        std::pair<double, double> cost{0.0, 0.0};
        CostFunctionFerry(*m_provider, 95000).Evaluate(candidate.context, cost, CostCandidate::Fastest());
        m_messages = candidate.Messages();
        return cost.first;
    }

    // The cost 1.0 after the turn rule.
    double AfterTurn(CostCandidate& candidate)
    {
        candidate.WithMessages();
        std::pair<double, double> cost{1.0, 0.0};
        CostFunctionTurnPenalty(*m_provider).Evaluate(candidate.context, cost, CostCandidate::Fastest());
        return cost.first;
    }

    std::optional<MapReaderServiceProvider> m_provider;
    Messages m_messages;
};

//   X---A~~~~~~~~~~~~~~~B---Y      AB a 150 km ferry (one column 9.375 km); XA 37.5 km
//       |               |
//       C               D
TEST_F(CostsOnMapTest, BoardingALongFerryLineChargesItsLength)
{
    Load(R"(
X---A---------------B---Y
    |               |
    C               D
)",
         {"AB"}, 9375, 20);
    const CGraphElement xa = From('X', "XA");
    const CGraphElement ab = From('A', "AB");
    ASSERT_EQ(xa.GetToPointOffset(), m_map->junctionOffsets.at('A')[0]);

    EXPECT_NEAR(FerryLineLength(*m_provider, xa, Routing::CRouteComputeSettings(RoutingTest::CarSettings())), 187500.0,
                500.0);
    EXPECT_NEAR(FerryCost(xa, ab), (2000.0 + 187500.0) / 95000, 0.01);
    EXPECT_EQ(m_messages, Messages{"Ferry penalization activated"});

    EXPECT_EQ(FerryCost(ab, From('B', "BA")), 0.0) << "already on board";
    EXPECT_EQ(FerryCost(xa, From('A', "AC")), 0.0) << "no ferry";
}

//   A ferry ring: AB, BC and CA are ferries, each junction has a road ashore. The walk from X takes each ferry once
//   and stops (XA 40 km, AB 40 km, AC and BC 44.7 km).
//
//   X---A---B---Y
//        \ /
//         C
//         |
//         Z
TEST_F(CostsOnMapTest, AFerryRingEndsTheWalk)
{
    Load(R"(
X---A---B---Y
     \ /
      C
      |
      Z
)",
         {"AB", "BC", "AC"}, 10000, 20000);
    const CGraphElement xa = From('X', "XA");
    const double ring = 40000.0 + 40000.0 + 2 * 44721.0;
    EXPECT_NEAR(FerryLineLength(*m_provider, xa, Routing::CRouteComputeSettings(RoutingTest::CarSettings())), ring,
                ring * 0.01);
    EXPECT_NEAR(FerryCost(xa, From('A', "AB")), (2000.0 + ring) / 95000, 0.02);
}

//   A---B     the turn rules need a map for the driving side of "deu" (right-hand traffic)
TEST_F(CostsOnMapTest, TurnPreferencePenalizesTheTurnsOfItsWindow)
{
    Load("A---B", {}, 10, 20);
    using Attributes = CostCandidate::Attributes;
    const Attributes oneWay = {{MapReader::DirectionTraffic, 1}};
    const Attributes moreImportant = {{MapReader::RoadClass, 1}};
    const auto adjacent = Routing::AdjacentRoadTurn;
    const auto crossover = Routing::CrossoverLineTurn;
    struct Case
    {
        const char* name;
        Routing::ETurnPreference preference;
        const char* country;
        Library::CPoint roadEnd;      // from the incoming road's start, the incoming road northwards (TurnFromNorth)
        Attributes attributes;        // of the road turned onto, class 4 unless given
        Attributes entryAttributes;   // of the road arrived on, another road
        std::optional<double> added;  // none: left alone, without a message
    };
    const double full = Routing::CRoutingTurnPreference::kDefaultPenalty;
    const Library::CPoint left{-1000, 1000};        // 270 degrees
    const Library::CPoint right{1000, 1000};        // 90 degrees
    const Library::CPoint halfLeft{-1000, 2000};    // 225 degrees, the window's edge
    const Library::CPoint justInside{-1000, 1999};  // a hair left of it
    const Case cases[] = {
        {"adjacent-road turn, right-hand traffic, in the window", adjacent, "deu", left, {}, {}, full},
        {"on the window's edge", adjacent, "deu", halfLeft, {}, {}, 0.0},
        {"just inside the window's edge", adjacent, "deu", justInside, {}, {}, full},
        {"outside the window", adjacent, "deu", right, {}, {}, 0.0},
        {"outside the window onto a more important road", adjacent, "deu", right, moreImportant, {}, full / 2},
        {"crossover turn, right-hand traffic", crossover, "deu", right, {}, {}, full},
        {"crossover turn, right-hand traffic, other side", crossover, "deu", left, {}, {}, 0.0},
        {"country without a map", adjacent, "gbr", left, {}, {}, full},
        {"one of the roads one-way", adjacent, "deu", left, oneWay, {}, full},
        {"no preference", Routing::NoPreference, "deu", left, {}, {}, std::nullopt},
        {"from a motorway", adjacent, "deu", left, {}, {{MapReader::ControlledAccess, 1}}, std::nullopt},
        {"onto a bifurcation", adjacent, "deu", left, {{MapReader::Bifurcation, 1}}, {}, std::nullopt},
        {"between two one-way roads", adjacent, "deu", left, oneWay, oneWay, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CostCandidate candidate(RoutingTest::ElementWith(c.attributes, c.country),
                                CostCandidate::EntryElement(c.entryAttributes));
        candidate.settings.m_routingSettings.m_turnPreference.m_preference = c.preference;
        TurnFromNorth(candidate.context, c.roadEnd);
        candidate.context.m_bJunctionOfMoreThanTwo = true;
        EXPECT_DOUBLE_EQ(AfterTurn(candidate), c.added ? 1.0 + *c.added : 1.0);
        // The route's duration counts the turn as the time the fastest type prices it at.
        EXPECT_FLOAT_EQ(candidate.context.m_fTurnDelaySeconds, c.added ? float(*c.added * 3600.0) : 0.0f);
        EXPECT_EQ(candidate.Messages(),
                  c.added ? Messages{"Turn preference penalty activated: " + std::to_string(*c.added)} : Messages{});
    }
}

TEST_F(CostsOnMapTest, TurnPreferenceLeavesAJunctionOfTwoRoadsAndTheSameRoadAlone)
{
    Load("A---B", {}, 10, 20);
    const CGraphElement road = RoutingTest::ElementWith({});
    CostCandidate twoRoads(road, CostCandidate::EntryElement({}));
    TurnFromNorth(twoRoads.context, {-1000, 1000});
    EXPECT_DOUBLE_EQ(AfterTurn(twoRoads), 1.0);
    CostCandidate sameRoad(road, road);
    TurnFromNorth(sameRoad.context, {-1000, 1000});
    sameRoad.context.m_bJunctionOfMoreThanTwo = true;
    EXPECT_DOUBLE_EQ(AfterTurn(sameRoad), 1.0);
}
}  // namespace
