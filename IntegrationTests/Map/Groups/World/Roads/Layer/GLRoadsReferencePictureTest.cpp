// The roads layer in a map view over each extract's built map against a reference drawing of each extract's own
// highways (read apart with libosmium, stroked by cairo at the widths the skin gives their road types): the road
// pixels agree on at least 90% of their union at three zooms, and every road type of the view is drawn.
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/RoadReference/OsmRoads.h"
#include "Support/RoadReference/SkinRoadWidths.h"
#include "Support/RoadReference/StrokedMask.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
namespace Ref = MorvaTest::RoadReference;

struct Extract
{
    const char* name;
    const char* code;
    Library::DOUBLEPOSITION centre;
};

const Extract kExtracts[] = {
    {"monaco", "mco", {742460.0, 4373800.0}},
    {"andorra", "and", {152180.0, 4250630.0}},
    {"krems", "aut", {1563230.0, 4840190.0}},
    {"north-bayreuth", "deu", {1157550.0, 4999940.0}},
};

// A pixel of the frame differs from the frame without roads.
constexpr int kChannelTolerance = 8;

struct Agreement
{
    double shared = 0.0;                           // of the union
    std::array<double, Ref::kStyleCount> drawn{};  // per type, of its reference pixels; -1 for a type under 40
};

class GLRoadsReferencePictureTest : public MorvaTest::MapViewFixture, public ::testing::WithParamInterface<Extract>
{
protected:
    GLRoadsReferencePictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (std::string(GetParam().code) != "mco")
            LoadExtractMap({GetParam().name, GetParam().code});
        m_roads = Ref::ReadOsmRoads(
            (MorvaTest::SourceFolder() / "Data/osm" / (std::string(GetParam().name) + ".osm.pbf")).string());
        OnEngine(
            [&]
            {
                if (View().GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo) == nullptr)
                    ASSERT_NE(View().CreateGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo), nullptr);
                for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
                    if (kind != static_cast<int>(Map::EGeometryGroup::Roads))
                        View().ToggleGeometryGroup(static_cast<Map::EGeometryGroup>(kind), false);
            });
    }

    void ShowRoads(bool shown)
    {
        OnEngine([&] { View().ToggleGeometryGroup(Map::EGeometryGroup::Roads, shown); });
    }

    // The extract's roads stroked as the view projects them, one mask per road type.
    std::array<Ref::StrokedMask, Ref::kStyleCount> Reference(int width, int height)
    {
        std::array<std::vector<Ref::StrokedLine>, Ref::kStyleCount> lines;
        OnEngine(
            [&]
            {
                const double zoom = View().GetZoomLevel();
                for (const Ref::OsmRoad& road : m_roads)
                {
                    Ref::StrokedLine line{{}, m_widths.Across(road.style, zoom)};
                    for (const Library::LONGPOSITION& position : road.line)
                    {
                        Library::Point2 screen;
                        if (View().GeoToScreen(screen, position))
                            line.points.push_back({screen.x, screen.y});
                    }
                    lines[static_cast<size_t>(road.style)].push_back(std::move(line));
                }
            });
        std::array<Ref::StrokedMask, Ref::kStyleCount> masks;
        for (size_t style = 0; style < Ref::kStyleCount; ++style)
            masks[style] = Ref::Stroke(lines[style], width, height);
        return masks;
    }

    Agreement Compare(const MorvaTest::CPicture& bare, const MorvaTest::CPicture& drawn)
    {
        const auto masks = Reference(drawn.m_nWidth, drawn.m_nHeight);
        Agreement agreement;
        double both = 0;
        double either = 0;
        std::array<double, Ref::kStyleCount> ofStyle{};
        std::array<double, Ref::kStyleCount> drawnOfStyle{};
        for (int y = 0; y < drawn.m_nHeight; ++y)
            for (int x = 0; x < drawn.m_nWidth; ++x)
            {
                const size_t at = 4 * (static_cast<size_t>(y) * static_cast<size_t>(drawn.m_nWidth) + x);
                bool isRoad = false;
                for (size_t c = 0; c < 3; ++c)
                    isRoad =
                        isRoad || std::abs(drawn.m_vecPixels[at + c] - bare.m_vecPixels[at + c]) > kChannelTolerance;
                bool inReference = false;
                for (size_t style = 0; style < Ref::kStyleCount; ++style)
                    if (masks[style].At(x, y))
                    {
                        inReference = true;
                        ++ofStyle[style];
                        drawnOfStyle[style] += isRoad ? 1 : 0;
                    }
                both += isRoad && inReference ? 1 : 0;
                either += isRoad || inReference ? 1 : 0;
            }
        agreement.shared = either > 0 ? both / either : 1.0;
        for (size_t style = 0; style < Ref::kStyleCount; ++style)
            agreement.drawn[style] = ofStyle[style] >= 40 ? drawnOfStyle[style] / ofStyle[style] : -1.0;
        return agreement;
    }

    std::vector<Ref::OsmRoad> m_roads;
    const Ref::SkinRoadWidths m_widths{MorvaTest::SourceFolder() / "Data/resources/res/skin/default.xml"};
};

TEST_P(GLRoadsReferencePictureTest, RoadPixelsAgreeWithTheExtractsWaysOnNinetyPercentOfTheirUnion)
{
    for (const float distance : {250.0f, 600.0f, 1500.0f})
    {
        SCOPED_TRACE(distance);
        LookDown(GetParam().centre, distance);
        ShowRoads(false);
        Frames(10);
        const MorvaTest::CPicture bare = LastFrame();
        ShowRoads(true);
        Frames(80);
        const Agreement agreement = Compare(bare, LastFrame());
        std::printf("%s at %.0f: road pixels shared %.3f; drawn per type:", GetParam().name,
                    static_cast<double>(distance), agreement.shared);
        for (size_t style = 0; style < Ref::kStyleCount; ++style)
            if (agreement.drawn[style] >= 0)
                std::printf(" %s %.2f", Ref::kStyleKeys[style], agreement.drawn[style]);
        std::printf("\n");
        EXPECT_GE(agreement.shared, 0.9);
        for (size_t style = 0; style < Ref::kStyleCount; ++style)
            if (agreement.drawn[style] >= 0)
                EXPECT_GE(agreement.drawn[style], 0.5) << Ref::kStyleKeys[style];
    }
}
INSTANTIATE_TEST_SUITE_P(GLExtracts, GLRoadsReferencePictureTest, ::testing::ValuesIn(kExtracts),
                         [](const ::testing::TestParamInfo<Extract>& info)
                         { return MorvaTest::TestName(info.param.name); });
}  // namespace
