// The roads layer of a Monaco view through the test rig: its load status reaches complete on the virtual clock with
// the engine's idle barrier between frames, and the frame then has road pixels where the extract's road nodes lie,
// projected with the view's own conversion and compared with the frame the view draws without the layer.
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"

#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/MapView/MapViewFixture.h"
#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Warnings/OsmTags.h"

#include <osmium/osm/way.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Every node of the extract's "highway" ways.
class RoadNodes : public MorvaTest::OsmExtractHandler
{
public:
    void way(const osmium::Way& way) override
    {
        if (way.tags().get_value_by_key("highway") == nullptr)
            return;
        for (const osmium::NodeRef& node : way.nodes())
            if (node.location().valid())
            {
                const MorvaTest::Warnings::OsmPoint at = MorvaTest::Warnings::PointOf(node.location());
                points.emplace_back(at.first, at.second);
            }
    }

    std::vector<Library::LONGPOSITION> points;
};

class RoadsGroupTest : public MorvaTest::MapViewFixture
{
protected:
    Map::CRoadsGroup& Roads() const
    {
        return dynamic_cast<Map::CRoadsGroup&>(*View().GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
    }
    float LoadStatus() const
    {
        float status = 0.0f;
        OnEngine([&] { status = Roads().GetLoadStatus({MapReader::Lod(0)}).front(); });
        return status;
    }
};

TEST_F(RoadsGroupTest, LoadsTheRoadsInViewAndDrawsThemOverTheirNodes)
{
    LookDown(Library::DOUBLEPOSITION(742460, 4373840), 1663.0f);
    OnEngine([&] { Roads().m_bEnabled = false; });
    Frames(1);
    const MorvaTest::CPicture without = LastFrame();
    OnEngine([&] { Roads().m_bEnabled = true; });

    int frames = 0;
    for (; frames < 200 && LoadStatus() < 1.0f; ++frames)
        Frames(1);
    ASSERT_EQ(LoadStatus(), 1.0f) << "after " << frames << " frames";
    EXPECT_GT(frames, 0);
    Frames(1);
    const MorvaTest::CPicture with = LastFrame();
    ASSERT_EQ(with.m_vecPixels.size(), without.m_vecPixels.size());

    RoadNodes extract;
    MorvaTest::ReadOsmExtract(MorvaTest::OsmExtractPath(), osmium::osm_entity_bits::node | osmium::osm_entity_bits::way,
                              extract);
    int inView = 0;
    int drawn = 0;
    OnEngine([&] {
        for (const Library::LONGPOSITION& point : extract.points)
        {
            Library::Point2 screen;
            if (!View().GeoToScreen(screen, point))
                continue;
            const int x = static_cast<int>(screen.x);
            const int y = static_cast<int>(screen.y);
            if (x < 2 || y < 2 || x >= with.m_nWidth - 2 || y >= with.m_nHeight - 2)
                continue;
            ++inView;
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(with.m_nWidth) + static_cast<size_t>(x)) * 4;
            bool changed = false;
            for (size_t channel = 0; channel < 3; ++channel)
                changed = changed || with.m_vecPixels[at + channel] != without.m_vecPixels[at + channel];
            drawn += changed ? 1 : 0;
        }
    });
    ASSERT_GT(inView, 100);
    EXPECT_GE(drawn, inView * 9 / 10) << drawn << " of " << inView << " road nodes in view under road pixels";
}
}  // namespace
