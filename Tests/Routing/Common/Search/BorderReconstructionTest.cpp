#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include "LoopCollaborators.h"
#include "Routing/Support/GridRouting.h"
#include "Routing/Support/SearchEnds.h"

#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace
{
using RouteCompute::Track::CWaypoint;

// Rebuilding a path of graph level 1 whose elements lie in both maps of the grid: row 4 (a secondary road, on
// levels 0 and 1) crosses the border at border.4, a junction of each map with an offset of its own.
class BorderReconstructionTest : public RoutingTest::GridRouting
{
protected:
    // A level-1 element of the road between two places, entered at the first.
    CGraphElement Level1(const GridMap& map, const std::string& from, const std::string& to) const
    {
        const auto road = RoadBetween(map, from, to);
        CGraphElement element;
        element.m_nRoadOffset = map.Road(from, to).id;
        element.m_nEndRoadOffset = element.m_nRoadOffset;
        element.SetIso(Library::CIso(map.code.c_str()));
        element.SetGraphLevel(1);
        element.SetFromPosition(map.Road(from, to).reversed ? road->GetXYZLastPosition() : road->GetXYZFirstPosition());
        return element;
    }
};

TEST_F(BorderReconstructionTest, AHigherLevelPathGoesOnInTheOtherMapFromItsBorderJunction)
{
    const auto from = CWaypoint::Create(*m_provider, RequestOn(West(), "c5r4", "c6r4"), m_settings);
    const auto to = CWaypoint::Create(*m_provider, RequestOn(East(), "c9r4", "c10r4"), m_settings);
    LoopTest::LoopSearch search(m_status, *m_provider, from.get(), to.get(), m_avoids, m_settings, {},
                                RoutingTest::NoTrafficAvoids());
    const struct
    {
        const char* name;
        std::list<CGraphElement> path;
        bool rebuilt;
        const char* places;
    } cases[] = {
        {"across the border",
         {Level1(West(), "c6r4", "c7r4"), Level1(West(), "c7r4", "border.4"), Level1(East(), "border.4", "c8r4")},
         true,
         "c6r4 c7r4 border.4 c8r4"},
        {"on through the east map",
         {Level1(West(), "c7r4", "border.4"), Level1(East(), "border.4", "c8r4"), Level1(East(), "c8r4", "c9r4")},
         true,
         "c7r4 border.4 c8r4 c9r4"},
        // The east element does not start where the west one ends: the maps do not meet there.
        {"a jump into the other map", {Level1(West(), "c6r4", "c7r4"), Level1(East(), "c8r4", "c9r4")}, false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::list<CGraphElement> path = c.path;
        ASSERT_EQ(search._ReconstructRoute(path), c.rebuilt);
        if (!c.rebuilt)
            continue;
        EXPECT_EQ(Describe(path), c.places);
        for (const CGraphElement& element : path)
            EXPECT_EQ(element.GetGraphLevel(), 0);
        EXPECT_EQ(path.back().GetIso(), Library::CIso("aut"));
    }
}
}  // namespace
