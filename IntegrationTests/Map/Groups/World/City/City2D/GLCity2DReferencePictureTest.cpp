// The 2D city layer in a map view over each built extract against a reference drawing of the extract's own building
// outlines (read apart with libosmium, raised by the height their tags give, by the share the camera's tilt keeps,
// and filled by a plain scanline rasteriser: the footprint, the roof and each wall, placed by the view's camera
// alone), from above over the extract's densest 0.01 degree cell, where they lie flat: the engine's building pixels
// and the reference's agree on at least 90% of their union at two zooms, and every building of the view shows.
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Layer/CCity2DGroup.h"
#include "Map/Source/Map/Utils/Tools/BuildingHeights.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/AreaReference/OsmBuildings.h"
#include "Support/AreaReference/PolygonRaster.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
namespace Ref = MorvaTest::AreaReference;

constexpr std::array<float, 2> kDistances{600.0f, 1500.0f};
// A building whose reference drawing has fewer pixels is left to the edge pixels.
constexpr size_t kLeastBuildingPixels = 12;
// The map view stands a building without heights from 0.75 to 20.75 over the ground.
constexpr double kGroundLift = 0.75;
constexpr double kDefaultHeight = 20.0;

// The pixels of a polygon of screen points, filled in the box around it.
void AddPolygon(const std::vector<Ref::ScreenPoint>& polygon, int width, int height, std::vector<size_t>& pixels)
{
    double left = width;
    double top = height;
    double right = 0;
    double bottom = 0;
    for (const Ref::ScreenPoint& p : polygon)
    {
        left = std::min(left, p[0]);
        right = std::max(right, p[0]);
        top = std::min(top, p[1]);
        bottom = std::max(bottom, p[1]);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil(bottom)) + 1);
    if (x0 >= x1 || y0 >= y1)
        return;
    std::vector<Ref::ScreenPoint> local;
    for (const Ref::ScreenPoint& p : polygon)
        local.push_back({p[0] - x0, p[1] - y0});
    const Ref::Mask mask = Ref::Fill({local}, x1 - x0, y1 - y0);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.cells[static_cast<size_t>(y * mask.width + x)] != 0)
                pixels.push_back(static_cast<size_t>((y + y0) * width + x + x0));
}

// The centre of the 0.01 degree cell holding the most buildings.
Library::DOUBLEPOSITION DensestCell(const std::vector<Ref::OsmBuilding>& buildings)
{
    std::map<std::pair<int, int>, int> counts;
    for (const Ref::OsmBuilding& building : buildings)
        ++counts[{static_cast<int>(std::floor(building.ring[0][0] / 1000.0)),
                  static_cast<int>(std::floor(building.ring[0][1] / 1000.0))}];
    std::pair<int, int> best{};
    int most = -1;
    for (const auto& [cell, count] : counts)
        if (count > most)
        {
            most = count;
            best = cell;
        }
    return {best.first * 1000.0 + 500.0, best.second * 1000.0 + 500.0};
}

class GLCity2DReferencePictureTest : public MorvaTest::MapViewFixture,
                                     public ::testing::WithParamInterface<MorvaTest::BuiltExtract>
{
protected:
    GLCity2DReferencePictureTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        // The fixture's view has Monaco loaded.
        if (std::string(GetParam().code) != "mco")
            LoadExtractMap(GetParam());
        m_buildings = Ref::ReadOsmBuildings(MorvaTest::ExtractFile(GetParam()).string());
        ASSERT_FALSE(m_buildings.empty());
        OnEngine(
            [&]
            {
                if (View().GetGeometryGroupByClass(&Map::CCity2DGroup::m_ClassInfo) == nullptr)
                {
                    ASSERT_NE(View().CreateGeometryGroupByClass(&Map::CCity2DGroup::m_ClassInfo), nullptr);
                }
                for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
                    View().ToggleGeometryGroup(static_cast<Map::EGeometryGroup>(kind), false);
            });
    }

    void ShowBuildings(bool on)
    {
        OnEngine([&] { View().ToggleGeometryGroup(Map::EGeometryGroup::City2D, on); });
    }

    // Each building's reference pixels (indices into the frame): its footprint, roof and walls; the buildings with a
    // corner off the screen left out.
    std::vector<std::vector<size_t>> ReferencePixels(int width, int height)
    {
        std::vector<std::vector<size_t>> pixels;
        OnEngine(
            [&]
            {
                const double kept = Map::BuildingHeightScale(View().GetViewCamera().GetTilt());
                for (const Ref::OsmBuilding& building : m_buildings)
                {
                    const double raise = Ref::TaggedHeight(building).value_or(kDefaultHeight) * kept;
                    std::vector<Ref::ScreenPoint> ground;
                    std::vector<Ref::ScreenPoint> roof;
                    bool onScreen = true;
                    for (const Ref::Point& p : building.ring)
                    {
                        Library::Point3 surface;
                        Library::Point2 low;
                        Library::Point2 high;
                        onScreen =
                            onScreen &&
                            View().GetSurface3DCoord(surface, static_cast<int>(std::lround(p[0])),
                                                     static_cast<int>(std::lround(p[1]))) &&
                            View().GeoToScreen(low, surface + Library::Point3(0.0f, float(kGroundLift), 0.0f)) &&
                            View().GeoToScreen(high, surface + Library::Point3(0.0f, float(kGroundLift + raise), 0.0f));
                        ground.push_back({low.x, low.y});
                        roof.push_back({high.x, high.y});
                    }
                    if (!onScreen)
                        continue;
                    std::vector<size_t> inside;
                    AddPolygon(ground, width, height, inside);
                    AddPolygon(roof, width, height, inside);
                    for (size_t i = 0; i < ground.size(); ++i)
                    {
                        const size_t j = (i + 1) % ground.size();
                        AddPolygon({ground[i], ground[j], roof[j], roof[i]}, width, height, inside);
                    }
                    std::sort(inside.begin(), inside.end());
                    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
                    if (!inside.empty())
                        pixels.push_back(std::move(inside));
                }
            });
        return pixels;
    }

    std::vector<Ref::OsmBuilding> m_buildings;
};

TEST_P(GLCity2DReferencePictureTest, BuildingPixelsAgreeWithTheExtractsOutlinesAndEveryBuildingShows)
{
    const Library::DOUBLEPOSITION centre = DensestCell(m_buildings);
    for (const float distance : kDistances)
    {
        SCOPED_TRACE(distance);
        ShowBuildings(false);
        LookDown(centre, distance);
        Frames(5);
        const MorvaTest::CPicture ground = LastFrame();
        ShowBuildings(true);
        Frames(80);
        const MorvaTest::CPicture frame = LastFrame();
        const int width = frame.m_nWidth;
        const int height = frame.m_nHeight;
        std::vector<uint8_t> drawn(static_cast<size_t>(width * height), 0);
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t c = 0; c < 3; ++c)
                if (std::abs(frame.m_vecPixels[4 * i + c] - ground.m_vecPixels[4 * i + c]) > 3)
                    drawn[i] = 1;
        std::vector<uint8_t> reference(drawn.size(), 0);
        size_t shown = 0;
        size_t counted = 0;
        for (const std::vector<size_t>& building : ReferencePixels(width, height))
        {
            size_t hit = 0;
            for (const size_t i : building)
            {
                reference[i] = 1;
                hit += drawn[i];
            }
            if (building.size() < kLeastBuildingPixels)
                continue;
            ++counted;
            shown += 2 * hit >= building.size() ? 1 : 0;
        }
        double both = 0;
        double either = 0;
        for (size_t i = 0; i < drawn.size(); ++i)
        {
            both += drawn[i] != 0 && reference[i] != 0 ? 1 : 0;
            either += drawn[i] != 0 || reference[i] != 0 ? 1 : 0;
        }
        std::printf("%s at %.0f: agreement %.3f (%.0f of %.0f px), buildings shown %zu of %zu\n", GetParam().name,
                    distance, both / either, both, either, shown, counted);
        ASSERT_GT(either, 0.01 * width * height);
        EXPECT_GE(both / either, 0.9);
        EXPECT_EQ(shown, counted);
    }
}
INSTANTIATE_TEST_SUITE_P(GLExtracts, GLCity2DReferencePictureTest, ::testing::ValuesIn(MorvaTest::kBuiltExtracts),
                         [](const ::testing::TestParamInfo<MorvaTest::BuiltExtract>& info)
                         { return MorvaTest::TestName(info.param.name); });
}  // namespace
