/*
 * Checks which junction the facade names as the connection between a road's own map and another
 * map. RoadsFrom collects real graph elements at a named place of the grid, and ConnectionOf
 * passes one of them on together with the code of the map the path comes from. A border place
 * exists in both maps with an offset in each, and the answer must be the offset in the map of the
 * element.
 */
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include "Support/BuiltMaps/GridMapsFixture.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MorvaTest::BuiltMaps::GridMap;

// Where a path from one map of the grid enters the other, asked of the facade as the route search asks it.
class ConnectionWithMapTest : public MorvaTest::BuiltMaps::GridMapsFixture
{
protected:
    // The level-0 roads that leave the place, those of the other map included at a border junction.
    std::vector<CGraphElement> RoadsFrom(const GridMap& map, const std::string& place) const
    {
        MapReader::CAdjacentBufferStart start;
        start.m_iso = Library::CIso(map.code.c_str());
        // offsets[0] is the place's position at level 0, the level whose roads are wanted.
        start.m_nOffset = static_cast<int32_t>(map.Place(place).offsets[0]);
        const MapReader::AdjacentBufferPtr junction =
            TakeInTime(m_manager->Facade().GetAdjacentElementsOld(start, nullptr));
        std::vector<CGraphElement> roads;
        // The null check sits in the loop condition, so a missing junction gives an empty list.
        // Roads for which GetGraphElement returns false are left out.
        for (unsigned char i = 0; junction && i < junction->GetRoadsCount(); ++i)
        {
            bool forward = false;
            bool backward = false;
            CGraphElement road;
            if (junction->GetGraphElement(i, forward, backward, true, road))
                roads.push_back(road);
        }
        return roads;
    }

    int32_t ConnectionOf(const CGraphElement& element, const char* iso) const
    {
        return TakeInTime(m_manager->Facade().GetIDOfConnectionWithMap(element, Library::CIso(iso)));
    }
};

TEST_F(ConnectionWithMapTest, TheBorderJunctionInTheElementsOwnMapOrNone)
{
    const std::vector<CGraphElement> border = RoadsFrom(m_grid.West(), "border.4");
    // One road from each map, that of the map asked coming first; the cases below rely on this
    // order.
    ASSERT_EQ(border.size(), 2u);
    ASSERT_EQ(border[0].GetIso(), Library::CIso("deu"));
    ASSERT_EQ(border[1].GetIso(), Library::CIso("aut"));
    const CGraphElement inland = RoadsFrom(m_grid.East(), "c9r4").front();
    const struct
    {
        const char* name;
        CGraphElement element;
        const char* from;
        int32_t junction;
    } cases[] = {
        {"into the west map", border[0], "aut", static_cast<int32_t>(m_grid.West().Place("border.4").offsets[0])},
        {"into the east map", border[1], "deu", static_cast<int32_t>(m_grid.East().Place("border.4").offsets[0])},
        {"from the element's own map", border[0], "deu", -1},
        {"away from the border", inland, "deu", -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConnectionOf(c.element, c.from), c.junction);
    }
}
}  // namespace
