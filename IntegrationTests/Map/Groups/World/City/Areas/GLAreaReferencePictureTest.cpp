// The area layer of the engine's own map view over each extract's built map against a reference drawing of each
// extract's own polygons (closed ways and multipolygons assembled by libosmium, filled by a plain scanline
// rasteriser, and its rivers and streams stroked by cairo at their typical widths): per class of colour the pixels
// agree on at least 90% of their union, at two zooms.

#include "Support/AreaReference/OsmAreas.h"
#include "Support/AreaReference/PolygonRaster.h"
#include "Support/EngineMapView/ExtractMapViewFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TestNames.h"
#include "Support/RoadReference/StrokedMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace Ref = MorvaTest::AreaReference;

// Camera distances (scene units).
constexpr std::array<float, 2> kDistances{1200.0f, 4000.0f};
constexpr double kMetresPerUnit = 1.11319;  // of latitude, 1e-5 degree

// The skin's colour of each class's area kind, read from the shipped skin file apart from the engine.
std::array<uint32_t, 4> SkinColours()
{
    std::ifstream file(MorvaTest::SourceFolder() / "Data/resources/res/skin/default.xml");
    std::stringstream text;
    text << file.rdbuf();
    const std::string skin = text.str();
    std::array<uint32_t, 4> colours{};
    const std::array<const char*, 4> kinds{"City", "Green", "Water", "Ocean"};
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        std::smatch found;
        const std::regex entry(std::string("EAreaColor::") + kinds[i] + "\"/><value><color value=\"0x([0-9a-f]{8})\"");
        EXPECT_TRUE(std::regex_search(skin, found, entry)) << kinds[i];
        colours[i] = static_cast<uint32_t>(std::stoul(found[1].str(), nullptr, 16));
    }
    return colours;
}

class GLAreaReferencePictureTest : public MorvaTest::ExtractMapViewFixture<std::vector<Ref::ClassRings>>
{
protected:
    GLAreaReferencePictureTest() : ExtractMapViewFixture(Ref::ReadOsmAreas) {}

    void SetUp() override
    {
        ExtractMapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowOnly({Map::EGeometryGroup::Area});
    }

    Ref::ScreenPoint OnScreen(const Ref::Point& p) const
    {
        Library::Point2 screen;
        View().GeoToScreen(screen, Library::LONGPOSITION(static_cast<int32_t>(std::lround(p[0])),
                                                         static_cast<int32_t>(std::lround(p[1]))));
        return {screen.x, screen.y};
    }

    // Pixels across a metre on the ground at the camera's target.
    double PixelsPerMetre() const
    {
        const Library::DOUBLEPOSITION target = View().GetViewCamera().GetPosition();
        const Ref::ScreenPoint a = OnScreen({target.lX, target.lY});
        const Ref::ScreenPoint b = OnScreen({target.lX, target.lY + 1000.0});
        return std::hypot(b[0] - a[0], b[1] - a[1]) / (1000.0 * kMetresPerUnit);
    }

    // Per class, the share of the union of the engine's pixels of its colour and the reference's pixels of it that
    // both have; -1 for a class whose union is under 1% of the frame, where the pixels along its edges decide.
    std::array<double, 4> Agreement()
    {
        const MorvaTest::CPicture frame = LastFrame();
        const int width = frame.m_nWidth;
        const int height = frame.m_nHeight;
        std::vector<int> reference(static_cast<size_t>(width * height), -1);
        OnEngine(
            [&]
            {
                for (const Ref::ClassRings& kind : m_osm)
                {
                    std::vector<std::vector<Ref::ScreenPoint>> rings;
                    for (const Ref::Ring& ring : kind.rings)
                    {
                        std::vector<Ref::ScreenPoint> onScreen;
                        for (const Ref::Point& p : ring)
                            onScreen.push_back(OnScreen(p));
                        if (onScreen.size() >= 3)
                            rings.push_back(std::move(onScreen));
                    }
                    const Ref::Mask mask = Ref::Fill(rings, width, height);
                    std::vector<MorvaTest::RoadReference::StrokedLine> lines;
                    for (const Ref::WaterLine& line : kind.lines)
                    {
                        MorvaTest::RoadReference::StrokedLine stroked{{}, line.metres * PixelsPerMetre()};
                        for (const Ref::Point& p : line.points)
                            stroked.points.push_back(OnScreen(p));
                        lines.push_back(std::move(stroked));
                    }
                    const MorvaTest::RoadReference::StrokedMask strokes =
                        MorvaTest::RoadReference::Stroke(lines, width, height);
                    // The sea, and a multipolygon the extract was cut through, end at the box it was cut to.
                    const auto [west, south, east, north] = GetParam().box;
                    const Ref::Mask box = Ref::Fill({{OnScreen({west, south}), OnScreen({east, south}),
                                                      OnScreen({east, north}), OnScreen({west, north})}},
                                                    width, height);
                    const bool inBox = kind.areaClass == Ref::EAreaClass::Sea || kind.cut;
                    for (size_t i = 0; i < mask.cells.size(); ++i)
                        if ((mask.cells[i] != 0 && (!inBox || box.cells[i] != 0)) || strokes.cells[i] != 0)
                            reference[i] = static_cast<int>(kind.areaClass);
                }
            });
        const std::array<uint32_t, 4> colours = SkinColours();
        std::array<double, 4> both{};
        std::array<double, 4> either{};
        for (size_t i = 0; i < reference.size(); ++i)
        {
            const uint8_t* rgba = &frame.m_vecPixels[4 * i];
            int drawn = -1;
            for (size_t kind = 0; kind < colours.size(); ++kind)
            {
                const uint32_t c = colours[kind];
                if (std::abs(rgba[0] - int(c >> 24)) <= 3 && std::abs(rgba[1] - int((c >> 16) & 0xFF)) <= 3 &&
                    std::abs(rgba[2] - int((c >> 8) & 0xFF)) <= 3)
                    drawn = static_cast<int>(kind);
            }
            for (int kind = 0; kind < 4; ++kind)
            {
                const bool inDrawn = drawn == kind;
                const bool inReference = reference[i] == kind;
                both[static_cast<size_t>(kind)] += inDrawn && inReference ? 1 : 0;
                either[static_cast<size_t>(kind)] += inDrawn || inReference ? 1 : 0;
            }
        }
        std::array<double, 4> shares{};
        for (size_t kind = 0; kind < 4; ++kind)
            shares[kind] = either[kind] >= 0.01 * width * height ? both[kind] / either[kind] : -1.0;
        return shares;
    }
};

TEST_P(GLAreaReferencePictureTest, EachClassOfAreaDrawnAgreesWithTheExtractsPolygonsOnNinetyPercentOfTheirUnion)
{
    for (const float distance : kDistances)
    {
        SCOPED_TRACE(distance);
        LookDown(GetParam().centre, distance);
        Draw();
        const std::array<double, 4> shares = Agreement();
        for (size_t kind = 0; kind < shares.size(); ++kind)
        {
            std::printf("%s at %.0f, %s: %.3f\n", GetParam().extract.name, distance, Ref::kClassNames[kind],
                        shares[kind]);
            if (shares[kind] >= 0)
                EXPECT_GE(shares[kind], 0.9) << Ref::kClassNames[kind];
        }
    }
}
INSTANTIATE_TEST_SUITE_P(GLExtracts, GLAreaReferencePictureTest, ::testing::ValuesIn(MorvaTest::kExtractViews),
                         [](const ::testing::TestParamInfo<MorvaTest::ExtractView>& info)
                         { return MorvaTest::TestName(info.param.extract.name); });
}  // namespace
