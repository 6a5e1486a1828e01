// The route search's records as debug marks: the marks of one cell built from records (order, colours, lines,
// labels), and the route layer handing the records of the built Monaco's primary route to the debug layer, where a
// tap at a record's end selects its mark, for the graph level chosen in the view's debug data.
#include "Map/Source/Map/Groups/World/Route/RoutingDebugMarks.h"

#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"

#include "Support/MapView/RoutedMapViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Record = Routing::RouteExtendedInfo;
using Visit = Record::RouteSuccessfulVisitProfile;

// The element always runs 100 units along x and ends at the given point, so (1000, 2000) starts at
// (900, 2000). The record is returned mutable because the neighbour test fills in its visit logs
// afterwards.
std::shared_ptr<Record> MakeRecord(int32_t x, int32_t y, double cost, uint8_t roadClass = 0)
{
    auto record = std::make_shared<Record>();
    record->toPosition = Library::LONGPOSITION_XYZ(x, y, 0);
    record->fromPosition = Library::LONGPOSITION_XYZ(x - 100, y, 0);
    record->bestCost = cost;
    record->roadClass = roadClass;
    return record;
}

Visit MakeVisit(int32_t x, int32_t y, uint32_t iteration, bool successful)
{
    Visit visit;
    visit.position = LONGPOSITION(x, y);
    visit.iteration = iteration;
    visit.wasSuccessful = successful;
    return visit;
}

// Classes 5 and 7 expect the same colour, so the table isn't one colour per class throughout. A
// record with empty visit logs still gives exactly one mark.
TEST(RoutingDebugMarksTest, EachRoadClassHasItsColour)
{
    const std::vector<std::pair<uint8_t, uint32_t>> cases{{0, 0xD00080FFu}, {1, 0xD000FFFFu}, {2, 0xD080FF00u},
                                                          {3, 0xD0FF0000u}, {4, 0xD0606060u}, {5, 0xD0CCCCFFu},
                                                          {7, 0xD0CCCCFFu}};
    for (const auto& [roadClass, colour] : cases)
    {
        const std::vector<Map::DebugMark> marks = Map::MakeRoutingDebugMarks({MakeRecord(10, 20, 1.0, roadClass)});
        ASSERT_EQ(marks.size(), 1u);
        // The braces widen the class to int, since a uint8_t would be streamed as a character
        // rather than a number.
        EXPECT_EQ(marks[0].m_dwColor, colour) << "road class " << int{roadClass};
        EXPECT_EQ(marks[0].m_fSize, 5.0f);
    }
}

// The order is x, then y, then cost. West comes first on x = 400 although its y and cost are the
// highest, south precedes the other two on y = 10, and at (500, 20) cost 1.5 goes before 2.25. The
// dearer one keeps its mark and description and loses only its label.
TEST(RoutingDebugMarksTest, MarksGoByPositionThenCostAndOnlyTheFirstAtAPositionIsLabelled)
{
    const auto cheap = MakeRecord(500, 20, 1.5);
    const auto dear = MakeRecord(500, 20, 2.25);
    const auto west = MakeRecord(400, 90, 7.0);
    const auto south = MakeRecord(500, 10, 3.0);
    // The input is out of order and holds a null, which must be skipped: five entries give four
    // marks.
    const std::vector<Map::DebugMark> marks = Map::MakeRoutingDebugMarks({dear, nullptr, cheap, west, south});
    ASSERT_EQ(marks.size(), 4u);
    const std::vector<std::pair<std::shared_ptr<Record>, std::string>> expected{
        {west, "7.000"}, {south, "3.000"}, {cheap, "1.500"}, {dear, ""}};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& [record, label] = expected[i];
        EXPECT_EQ(marks[i].m_position, record->toPosition.d()) << i;
        EXPECT_EQ(std::string(marks[i].m_strDescription.GetBuffer()), record->ToString().GetBuffer()) << i;
        EXPECT_EQ(std::string(marks[i].m_text.GetText().GetBuffer()), label) << i;
        EXPECT_EQ(marks[i].m_text.GetHash(), Root::CStringHashKey::Hash(Root::CString(label.c_str()))) << i;
    }
    EXPECT_EQ(marks[3].m_text.GetHash(), 0u);
}

TEST(RoutingDebugMarksTest, NeighbourLinesHighlightTheWinningUpdates)
{
    auto record = MakeRecord(1000, 2000, 4.0);
    // The element runs from (900, 2000) to (1000, 2000). Success alone is not enough on this side:
    // iteration 3 succeeded but is older than 5, so its line keeps the ordinary colour.
    record->previousNodesLog = {MakeVisit(800, 2000, 3, true),   // an earlier successful visit
                                MakeVisit(900, 2100, 5, true),   // the winner: successful in the last iteration
                                MakeVisit(950, 1900, 5, false),  // the last iteration, but not successful
                                MakeVisit(1000, 2000, 5, true),  // at the element's end: no line
                                Visit{}};                        // no position: no line
    // Here a later iteration does not take the highlight away: the success of iteration 1 keeps it
    // although iterations 2 and 9 follow. The third visit lies on the element's own end and gives
    // no line.
    record->nextNodesLog = {MakeVisit(1200, 2000, 1, true), MakeVisit(1100, 2200, 9, false),
                            MakeVisit(1000, 2000, 2, true)};
    const std::vector<Map::DebugMark> marks = Map::MakeRoutingDebugMarks({record});
    ASSERT_EQ(marks.size(), 1u);
    const Library::DOUBLEPOSITION from = record->fromPosition.d();
    const Library::DOUBLEPOSITION to = record->toPosition.d();
    // The element's own line comes first, then the previous visits drawn from its start, then the
    // next visits drawn from its end, each group in log order. Of eight visits three have no line,
    // which leaves 1 + 3 + 2 = 6.
    const std::vector<Map::DebugMarkLine> expected{
        {from, to, 0xFF000000u},
        {from, LONGPOSITION(800, 2000).d(), 0xFF00FF00u},
        {from, LONGPOSITION(900, 2100).d(), 0xFF0000FFu},
        {from, LONGPOSITION(950, 1900).d(), 0xFF00FF00u},
        {to, LONGPOSITION(1200, 2000).d(), 0xFF0000FFu},
        {to, LONGPOSITION(1100, 2200).d(), 0xFF00FF00u},
    };
    ASSERT_EQ(marks[0].m_vecLines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(marks[0].m_vecLines[i].m_from, expected[i].m_from) << i;
        EXPECT_EQ(marks[0].m_vecLines[i].m_to, expected[i].m_to) << i;
        EXPECT_EQ(marks[0].m_vecLines[i].m_dwColor, expected[i].m_dwColor) << i;
    }
}

const LONGPOSITION kFontvieille(741950, 4373080);
const LONGPOSITION kPlaceDuCasino(742620, 4374150);
// One past the single levels 0 to 4. Choosing it must show the level-0 record as well, and it
// equals the maximum the view reports.
constexpr int32_t kAllLevels = 5;

// SetUp leaves the route shown and the camera above one level-0 record, with no graph level
// chosen. Each test then picks levels and taps at that record to learn whether its mark exists.
class RoutingDebugMarksMonacoTest : public MorvaTest::RoutedMapViewFixture
{
protected:
    void SetUp() override
    {
        RoutedMapViewFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would run on a half-built view.
        if (HasFatalFailure())
            return;
        m_route = ComputeRoute(kFontvieille, kPlaceDuCasino, /*searchRecords=*/true);
        ASSERT_NE(m_route, nullptr);
        ASSERT_TRUE(m_route->HasExtendedInfo());
        m_nObjectId = Show(m_route);
        // A record of the search on level 0 near the route's middle, looked at from close enough for its 5-unit
        // square to cover the pixel tapped.
        const Library::LONGRECT around(742200, 4373700, 742400, 4373500);
        // Level 0 matters: the level tests expect this record to show when level 0 is chosen and
        // to vanish on another level.
        const Routing::RouteExtendedInfoList records =
            m_route->GetExtendedRouteInfo(around, 0, Routing::IRoute::ExtendedInfoForward);
        ASSERT_FALSE(records.empty());
        m_record = *records.front();
        LookDown(m_record.toPosition.d(), 150.0f);
    }

    // Takes -1 for no marks, 0 to 4 for a single level, or kAllLevels. The layer takes up the
    // change while drawing, so frames must pass before a tap can tell.
    void ChooseGraphLevel(int32_t level)
    {
        OnEngine([&] { View().m_DebugGuiData.m_nGraphLevel = level; });
        Frames(2);
    }

    // The descriptions of the debug marks a tap at the record's end selects.
    std::vector<std::string> TapAtRecord()
    {
        std::vector<std::string> texts;
        OnEngine(
            [&]
            {
                // A failed assertion in here leaves only the lambda, so the caller gets an empty
                // list along with the recorded failure.
                auto* debug =
                    static_cast<Map::CDebugGroup*>(View().GetGeometryGroupByClass(&Map::CDebugGroup::m_ClassInfo));
                ASSERT_NE(debug, nullptr);
                Library::Point2 screen;
                // The pixel is worked out anew for each tap because tests move the camera in
                // between.
                ASSERT_TRUE(View().GeoToScreen(screen, m_record.toPosition));
                debug->GestureSingleTap(screen.x, screen.y);
                for (const Map::DebugMark& mark : debug->GetSelectedMarks())
                    texts.emplace_back(mark.m_strDescription.GetBuffer());
            });
        return texts;
    }

    // A tap may select several marks, so this looks for the record's description among them
    // instead of expecting it alone.
    bool Selects(const std::vector<std::string>& texts) const
    {
        return std::find(texts.begin(), texts.end(), std::string(m_record.ToString().GetBuffer())) != texts.end();
    }

    std::shared_ptr<Routing::IRoute> m_route;
    Routing::RouteExtendedInfo m_record;
    int32_t m_nObjectId = 0;
};

TEST_F(RoutingDebugMarksMonacoTest, NoMarksWithoutAGraphLevelAndNoneRemainAfterItIsCleared)
{
    Frames(2);
    EXPECT_TRUE(TapAtRecord().empty());
    OnEngine([&] { EXPECT_EQ(View().m_DebugGuiData.m_nGraphLevelMax, 5); });

    ChooseGraphLevel(kAllLevels);
    // This also proves that the tap hits the record, without which the empty results before and
    // after would mean little.
    EXPECT_TRUE(Selects(TapAtRecord()));

    ChooseGraphLevel(-1);
    EXPECT_TRUE(TapAtRecord().empty());
}

TEST_F(RoutingDebugMarksMonacoTest, AnotherGraphLevelReplacesTheMarks)
{
    // A level the Monaco search recorded nothing on, so none of the level-0 marks may stay.
    int32_t empty = -1;
    // Starts at 1 because level 0 holds m_record. Positions are in 1e-5 degrees, so the rectangle
    // spans 0 to 180 degrees east and 0 to 90 north, well beyond Monaco.
    for (int32_t level = 1; level < kAllLevels && empty < 0; ++level)
    {
        if (m_route
                ->GetExtendedRouteInfo(Library::LONGRECT(0, 9000000, 18000000, 0), static_cast<unsigned>(level),
                                       Routing::IRoute::ExtendedInfoForward)
                .empty())
            empty = level;
    }
    ASSERT_GE(empty, 1);
    ChooseGraphLevel(0);
    EXPECT_TRUE(Selects(TapAtRecord()));
    // Goes straight from level 0 to the empty one without passing -1, so the old marks must go
    // through the change of level itself.
    ChooseGraphLevel(empty);
    EXPECT_TRUE(TapAtRecord().empty());
    ChooseGraphLevel(kAllLevels);
    EXPECT_TRUE(Selects(TapAtRecord()));
}

TEST_F(RoutingDebugMarksMonacoTest, HidingThePrimaryRouteRemovesItsMarks)
{
    ChooseGraphLevel(kAllLevels);
    EXPECT_TRUE(Selects(TapAtRecord()));
    // The graph level stays chosen, so only the hiding can account for the marks going.
    Hide(m_nObjectId);
    Frames(2);
    EXPECT_TRUE(TapAtRecord().empty());
}

// Removing a stored mark set ends the debug layer's selection, so a selection that lasts shows the marks stayed.
TEST_F(RoutingDebugMarksMonacoTest, TheGlobeViewLeavesTheMarksAlone)
{
    ChooseGraphLevel(kAllLevels);
    ASSERT_TRUE(Selects(TapAtRecord()));
    LookDown(m_record.toPosition.d(), 4.0e6f);
    OnEngine([&] { ASSERT_TRUE(Routes().IsGlobeView()); });
    ChooseGraphLevel(-1);
    // Reads the selection left by the earlier tap instead of tapping again, as a new tap could
    // change the very thing checked.
    OnEngine(
        [&]
        {
            auto* debug =
                static_cast<Map::CDebugGroup*>(View().GetGeometryGroupByClass(&Map::CDebugGroup::m_ClassInfo));
            ASSERT_NE(debug, nullptr);
            EXPECT_FALSE(debug->GetSelectedMarks().empty());
        });

    // Back near the ground the level of -1 chosen in the globe view takes effect, and the marks
    // go.
    LookDown(m_record.toPosition.d(), 150.0f);
    Frames(2);
    EXPECT_TRUE(TapAtRecord().empty());
}
}  // namespace
