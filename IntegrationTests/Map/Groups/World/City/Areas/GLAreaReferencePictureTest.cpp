// The area layer in a map view over each extract's built map against a reference drawing of each extract's own
// polygons (read apart with libosmium and filled by a plain scanline rasteriser): per class of colour the pixels
// agree on at least 90% of their union, at two zooms.
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/AreaReference/OsmAreas.h"
#include "Support/AreaReference/PolygonRaster.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapView/MapViewFixture.h"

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

// A built extract map and where the view looks at it: the extract's box (1e-5 degree: west, south, east, north) and
// two camera distances (scene units).
struct Extract
{
    const char* name;
    const char* code;
    std::array<double, 4> box;
    Library::DOUBLEPOSITION centre;
    std::array<float, 2> distances;
};

const Extract kExtracts[] = {
    {"monaco", "mco", {734900, 4371000, 749100, 4377000}, {742460.0, 4373800.0}, {1200.0f, 4000.0f}},
    {"andorra", "and", {142210, 4243509, 178039, 4265717}, {152180.0, 4250630.0}, {1200.0f, 4000.0f}},
    {"krems", "aut", {1559956, 4838744, 1567114, 4841416}, {1563230.0, 4840190.0}, {1200.0f, 4000.0f}},
    {"north-bayreuth", "deu", {1148070, 4997210, 1160530, 5004700}, {1157550.0, 4999940.0}, {1200.0f, 4000.0f}},
};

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

class GLAreaReferencePictureTest : public MorvaTest::MapViewFixture, public ::testing::WithParamInterface<Extract>
{
protected:
    GLAreaReferencePictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        if (std::string(GetParam().code) != "mco")
            LoadExtractMap({GetParam().name, GetParam().code});
        m_areas = Ref::ReadOsmAreas(
            (MorvaTest::SourceFolder() / "Data/osm" / (std::string(GetParam().name) + ".osm.pbf")).string(),
            GetParam().box);
        OnEngine(
            [&]
            {
                if (View().GetGeometryGroupByClass(&Map::CAreaGroup::m_ClassInfo) == nullptr)
                    ASSERT_NE(View().CreateGeometryGroupByClass(&Map::CAreaGroup::m_ClassInfo), nullptr);
                for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
                    if (kind != static_cast<int>(Map::EGeometryGroup::Area))
                        View().ToggleGeometryGroup(static_cast<Map::EGeometryGroup>(kind), false);
            });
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
                for (const Ref::ClassRings& kind : m_areas)
                {
                    std::vector<std::vector<Ref::ScreenPoint>> rings;
                    for (const Ref::Ring& ring : kind.rings)
                    {
                        std::vector<Ref::ScreenPoint> onScreen;
                        for (const Ref::Point& p : ring)
                        {
                            Library::Point2 screen;
                            if (View().GeoToScreen(screen,
                                                   Library::LONGPOSITION(static_cast<int32_t>(std::lround(p[0])),
                                                                         static_cast<int32_t>(std::lround(p[1])))))
                                onScreen.push_back({screen.x, screen.y});
                        }
                        if (onScreen.size() >= 3)
                            rings.push_back(std::move(onScreen));
                    }
                    const Ref::Mask mask = Ref::Fill(rings, width, height);
                    for (size_t i = 0; i < mask.cells.size(); ++i)
                        if (mask.cells[i] != 0)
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

    std::vector<Ref::ClassRings> m_areas;
};

TEST_P(GLAreaReferencePictureTest, EachClassOfAreaDrawnAgreesWithTheExtractsPolygonsOnNinetyPercentOfTheirUnion)
{
    for (const float distance : GetParam().distances)
    {
        SCOPED_TRACE(distance);
        LookDown(GetParam().centre, distance);
        Frames(80);
        const std::array<double, 4> shares = Agreement();
        for (size_t kind = 0; kind < shares.size(); ++kind)
        {
            std::printf("%s at %.0f, %s: %.3f\n", GetParam().name, distance, Ref::kClassNames[kind], shares[kind]);
            if (shares[kind] >= 0)
                EXPECT_GE(shares[kind], 0.9) << Ref::kClassNames[kind];
        }
    }
}
INSTANTIATE_TEST_SUITE_P(GLExtracts, GLAreaReferencePictureTest, ::testing::ValuesIn(kExtracts),
                         [](const ::testing::TestParamInfo<Extract>& info)
                         { return MorvaTest::TestName(info.param.name); });
}  // namespace
