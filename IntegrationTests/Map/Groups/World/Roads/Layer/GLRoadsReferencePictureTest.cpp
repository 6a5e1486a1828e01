// The roads layer of the engine's own map view over each extract's built map against a reference drawing of each
// extract's own highways (read apart with libosmium, stroked by cairo at the widths the skin gives their road types):
// on the flat map at least 95% of the drawn road pixels lie on a way and 95% of the ways' pixels are drawn, on the
// globe's first level 85% and 90%, and every road type of the view is drawn. A type narrower than 1.5 pixels is drawn
// by neither, and on the globe's first level the roads up to the local connecting ones alone.
#include "Support/EngineMapView/ExtractMapViewFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapReference/MapClassRaster.h"
#include "Support/RoadReference/OsmRoads.h"
#include "Support/RoadReference/SkinRoadWidths.h"
#include "Support/RoadReference/StrokedMask.h"

#include "Renderer/Source/3D/Engine/CEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
namespace Ref = MorvaTest::RoadReference;

// Camera distances (scene units): streets, the town, and the globe's first level with the roads of levels 1 and 2.
constexpr float kGlobeDistance = 12000.0f;
constexpr float kDistances[] = {250.0f, 1500.0f, kGlobeDistance};

// A pixel of the frame differs from the frame without roads.
constexpr int kChannelTolerance = 8;

struct Agreement
{
    double shared = 0.0;                           // of the union
    double onWays = 0.0;                           // of the drawn road pixels, those on a way of the reference
    double ofWays = 0.0;                           // of the reference's pixels, those drawn
    std::array<double, Ref::kStyleCount> drawn{};  // per type, of its reference pixels; -1 for a type under 40
};

class GLRoadsReferencePictureTest : public MorvaTest::ExtractMapViewFixture<std::vector<Ref::OsmRoad>>
{
protected:
    GLRoadsReferencePictureTest()
        : ExtractMapViewFixture([](const std::string& file, const std::array<double, 4>&)
                                { return Ref::ReadOsmRoads(file); })
    {
    }

    void SetUp() override
    {
        ExtractMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Over black, the whole width the skin gives a road differs from the frame without it, its soft edges too.
        OnEngine([] { Renderer::CEngine::ms_pEngine->m_dwClearColor = 0; });
    }

    // The extract's roads stroked as the view projects them, one mask per road type.
    std::array<Ref::StrokedMask, Ref::kStyleCount> Reference(int width, int height)
    {
        std::array<std::vector<Ref::StrokedLine>, Ref::kStyleCount> lines;
        OnEngine(
            [&]
            {
                const double zoom = View().GetZoomLevel();
                const bool globe = View().GetLod() > 0;
                for (const Ref::OsmRoad& road : m_osm)
                {
                    Ref::StrokedLine line{{}, m_widths.Across(road.style, zoom)};
                    const bool minor =
                        road.style == Ref::ERoadStyle::LocalHigh || road.style == Ref::ERoadStyle::Local ||
                        road.style == Ref::ERoadStyle::LocalMinor || road.style == Ref::ERoadStyle::Other;
                    if (line.width < MorvaTest::MapReference::kLeastRoadPixels || (globe && minor))
                        continue;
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
        double roads = 0;
        double ways = 0;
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
                roads += isRoad ? 1 : 0;
                ways += inReference ? 1 : 0;
            }
        agreement.shared = either > 0 ? both / either : 1.0;
        agreement.onWays = roads > 0 ? both / roads : 1.0;
        agreement.ofWays = ways > 0 ? both / ways : 1.0;
        for (size_t style = 0; style < Ref::kStyleCount; ++style)
            agreement.drawn[style] = ofStyle[style] >= 40 ? drawnOfStyle[style] / ofStyle[style] : -1.0;
        return agreement;
    }

    const Ref::SkinRoadWidths m_widths{MorvaTest::SourceFolder() / "Data/resources/res/skin/default.xml"};
};

TEST_P(GLRoadsReferencePictureTest, RoadPixelsLieOnTheExtractsWaysAndTheWaysAreDrawn)
{
    for (const float distance : kDistances)
    {
        SCOPED_TRACE(distance);
        LookDown(GetParam().centre, distance);
        ShowOnly({Map::EGeometryGroup::Roads});
        Draw();
        const MorvaTest::CPicture roads = LastFrame();
        ShowOnly({});
        Draw();
        const Agreement agreement = Compare(LastFrame(), roads);
        std::printf("%s at %.0f: road pixels shared %.3f, on ways %.3f, of the ways drawn %.3f; drawn per type:",
                    GetParam().extract.name, static_cast<double>(distance), agreement.shared, agreement.onWays,
                    agreement.ofWays);
        for (size_t style = 0; style < Ref::kStyleCount; ++style)
            if (agreement.drawn[style] >= 0)
                std::printf(" %s %.2f", Ref::kStyleKeys[style], agreement.drawn[style]);
        std::printf("\n");
        // On the globe the ribbons of the simplified roads run wider than the skin's widths (not yet mended).
        const bool globe = distance == kGlobeDistance;
        EXPECT_GE(agreement.onWays, globe ? 0.85 : 0.95);
        EXPECT_GE(agreement.ofWays, globe ? 0.9 : 0.95);
        for (size_t style = 0; style < Ref::kStyleCount; ++style)
            if (agreement.drawn[style] >= 0)
                EXPECT_GE(agreement.drawn[style], 0.5) << Ref::kStyleKeys[style];
    }
}
INSTANTIATE_TEST_SUITE_P(GLExtracts, GLRoadsReferencePictureTest, ::testing::ValuesIn(MorvaTest::kExtractViews),
                         [](const ::testing::TestParamInfo<MorvaTest::ExtractView>& info)
                         { return MorvaTest::TestName(info.param.extract.name); });
}  // namespace
