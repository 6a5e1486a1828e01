#include "OnlineServices/OnlineTraffic/Source/Clustering/CDefaultGridClusterer.h"

#include "Routing/Support/LineRoute.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Library::LONGPOSITION;
using Library::LONGRECT;
using Online::CGridClustererBase;
using RoutingTest::ElementPoints;

namespace
{
// In 1e-5 degree.
int32_t Degrees(double degrees)
{
    return static_cast<int32_t>(degrees * 100000.0 + (degrees < 0 ? -0.5 : 0.5));
}

LONGPOSITION At(double longitude, double latitude)
{
    return LONGPOSITION(Degrees(longitude), Degrees(latitude));
}

LONGRECT Box(double west, double north, double east, double south)
{
    return LONGRECT(Degrees(west), Degrees(north), Degrees(east), Degrees(south));
}

std::vector<std::string> Texts(const std::vector<int>& cells)
{
    std::vector<std::string> texts;
    for (const int cell : cells)
        texts.emplace_back(CGridClustererBase::FormatCellRef(cell).GetBuffer());
    return texts;
}

class CGridClustererTest : public testing::Test
{
protected:
    Online::CDefaultGridClusterer m_grid{"1", 1.0, 1};
    std::vector<int> m_cells{42};  // every operation empties it first
};

TEST_F(CGridClustererTest, CellOfAPlaceAndItsText)
{
    const struct
    {
        double longitude;
        double latitude;
        const char* cell;
    } cases[] = {{17.1, 48.1, "00300011"},  {-3.7, 40.4, "0028FFFC"}, {151.2, -33.9, "FFDE0097"},
                 {-0.2, -1.0, "FFFFFFFF"}, {7.42, 43.73, "002B0007"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cell);
        m_grid.ClusterRectangle(Box(c.longitude, c.latitude, c.longitude, c.latitude), m_cells);
        EXPECT_EQ(Texts(m_cells), std::vector<std::string>{c.cell});
    }
    EXPECT_EQ(CGridClustererBase::FormatCellRefs({}), "");
    EXPECT_EQ(CGridClustererBase::FormatCellRefs({3145745, -1}), "00300011,FFFFFFFF");
}

TEST_F(CGridClustererTest, RectangleRunsSouthToNorthAndWestToEast)
{
    const struct
    {
        const char* name;
        LONGRECT rect;
        std::vector<std::string> cells;
    } cases[] = {
        {"across four cells", Box(16.5, 48.3, 17.2, 47.9), {"002F0010", "002F0011", "00300010", "00300011"}},
        {"around 0°, 0°", Box(-0.2, 0.1, 0.3, -0.1), {"FFFFFFFF", "FFFF0000", "0000FFFF", "00000000"}},
        {"bottom above top", Box(16.5, 47.9, 17.2, 48.3), {}},
        {"west edge east of the east edge", Box(17.2, 48.3, 16.5, 47.9), {}},
        // Stored across the 180th meridian (lRight beyond 180°): column 179 and then column -180, never a
        // column 180 that the server's grid does not have.
        {"across the date line", LONGRECT(17950000, Degrees(0.4), 18050000, Degrees(0.2)), {"000000B3", "0000FF4C"}},
        {"up to 180° exactly", Box(179.5, 0.4, 180.0, 0.2), {"000000B3", "0000FF4C"}},
        {"up to the north pole", Box(10.2, 90.0, 10.4, 89.5), {"0059000A"}},
        {"at the south pole", Box(10.2, -90.0, 10.4, -90.0), {"FFA6000A"}},
        {"north of the pole", LONGRECT(Degrees(10.2), Degrees(91.0), Degrees(10.4), Degrees(90.5)), {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_grid.ClusterRectangle(c.rect, m_cells);
        EXPECT_EQ(Texts(m_cells), c.cells);
    }
}

TEST_F(CGridClustererTest, WorldIsEveryCellOfTheGridOnce)
{
    m_grid.ClusterRectangle(LONGRECT::World, m_cells);
    ASSERT_EQ(m_cells.size(), 360u * 180u);
    EXPECT_EQ(std::set<int>(m_cells.begin(), m_cells.end()).size(), m_cells.size());
    EXPECT_EQ(CGridClustererBase::FormatCellRef(m_cells.front()), "FFA6FF4C");  // row -90, column -180
    EXPECT_EQ(CGridClustererBase::FormatCellRef(m_cells.back()), "005900B3");   // row 89, column 179
}

TEST_F(CGridClustererTest, PositionCoversFiftyKilometresOnEverySide)
{
    const struct
    {
        const char* name;
        LONGPOSITION position;
        std::vector<std::string> cells;
    } cases[] = {
        // 0.1° from the south and west edges, 11 and 7 km.
        {"near a corner", At(17.1, 48.1), {"002F0010", "002F0011", "00300010", "00300011"}},
        // 55 km from the south and north edges, 37 km from the west and east ones.
        {"in the middle of a cell", At(17.5, 48.5), {"00300010", "00300011", "00300012"}},
        {"on the date line", At(179.9, 0.1), {"FFFF00B3", "FFFFFF4C", "000000B3", "0000FF4C"}},
        {"invalid", LONGPOSITION(), {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_grid.ClusterPosition(c.position, m_cells);
        EXPECT_EQ(Texts(m_cells), c.cells);
    }
}

TEST_F(CGridClustererTest, PositionAtThePoleTakesTheTopRowOnly)
{
    m_grid.ClusterPosition(At(10.0, 89.9), m_cells);
    ASSERT_FALSE(m_cells.empty());
    std::set<int> columns;
    for (const int cell : m_cells)
    {
        EXPECT_EQ(cell >> 16, 89);
        const int column = static_cast<int16_t>(cell & 0xFFFF);
        EXPECT_GE(column, -180);
        EXPECT_LE(column, 179);
        columns.insert(column);
    }
    EXPECT_EQ(columns.size(), m_cells.size());
}

TEST_F(CGridClustererTest, RectanglesAndMergesKeepTheFirstOccurrence)
{
    m_grid.ClusterRectangles({Box(17.1, 48.2, 17.2, 48.1), Box(16.5, 48.3, 17.2, 47.9), Box(17.9, 48.5, 18.1, 48.5)},
                             m_cells);
    EXPECT_EQ(Texts(m_cells),
              (std::vector<std::string>{"00300011", "002F0010", "002F0011", "00300010", "00300012"}));
    m_grid.ClusterRectangles({}, m_cells);
    EXPECT_TRUE(m_cells.empty());

    CGridClustererBase::MergeCellRefs({5, 3, 5}, {3, 7}, m_cells);
    EXPECT_EQ(m_cells, (std::vector<int>{5, 3, 7}));
}

TEST_F(CGridClustererTest, RouteCoversTheBoxOfEveryElementOfItsValidParts)
{
    // Part 1: a diagonal from 16.5°E 47.9°N to 17.2°E 48.3°N (four cells by its box), a short element in one of
    // them, an element without points. Part 2 is not valid; part 3 runs in the cell east of them.
    auto route = RoutingTest::LineRoute({
        {{At(16.5, 47.9), At(17.2, 48.3)}, {At(17.1, 48.1), At(17.15, 48.15)}},
        {{At(30.5, 30.5), At(30.6, 30.6)}},
        {{At(18.2, 48.2), At(18.3, 48.25)}},
    });
    auto noPoints = std::make_unique<RouteCompute::Track::CWPPartElementCommon>();
    route->At(0)->AppendElement(std::move(noPoints));
    route->At(1)->Invalidate();

    m_grid.ClusterRoute(route, m_cells);
    EXPECT_EQ(Texts(m_cells), (std::vector<std::string>{"002F0010", "002F0011", "00300010", "00300011", "00300012"}));

    m_grid.ClusterRoute(nullptr, m_cells);
    EXPECT_TRUE(m_cells.empty());
}

TEST(CGridClustererBase, RefusesAGridWithoutCellsOrStep)
{
    EXPECT_THROW(Online::CDefaultGridClusterer("1", 0.0, 1), std::invalid_argument);
    EXPECT_THROW(Online::CDefaultGridClusterer("1", 1.0, 0), std::invalid_argument);
}
}  // namespace
