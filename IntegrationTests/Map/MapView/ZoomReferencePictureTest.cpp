// The engine's map view over each extract's built map, straight down at the zooms a person passes zooming out from
// a street to a country, against a picture of the extract's own OpenStreetMap data (read apart with libosmium: its
// land use, water, sea, roads at the widths the skin gives their types, and from zoom 14 its buildings) inside the
// box the extract was cut to: per class (land, sea, water, green, buildings) the drawn pixels and the reference's
// agree on at least 90% of their union from zoom 13 in and 80% at zooms 10 to 12, a pixel's edge a pixel away; the
// roads are drawn on both but not scored. From zoom 14 in every footprint of three pixels or more in view shows (a
// tenth of them did not). At every zoom the roads in view load (at zoom 7 to 10 they never did), and from zoom 10 to
// 13 the globe around the map shows no sea of the earth texture's navy, on which the extract's own sea was a pale
// rectangle. On a failure the frame, both pictures by class and their difference go to picture-failures/.
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"

#include "Support/EngineMapView/ExtractMapViewFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapReference/MapClassRaster.h"
#include "Support/RoadReference/SkinRoadWidths.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
namespace Ref = MorvaTest::MapReference;
using Ref::EMapClass;

constexpr std::array<float, 7> kZooms{5.0f, 8.0f, 10.0f, 12.0f, 13.0f, 15.0f, 17.0f};
constexpr double kMetresPerUnit = 1.11319;  // of latitude, 1e-5 degree
// A pixel is of a skin colour within this distance (the sum over its channels).
constexpr int kColourDistance = 9;
// Buildings show from this zoom in, some pixels across.
constexpr double kBuildingsZoom = 14.0;
// A footprint of this many pixels shows; a shed of one or two may fall between the pixels' centres.
constexpr size_t kLeastFootprintPixels = 3;
// Buildings: the frame with them against the frame without.
constexpr int kBuildingChannelTolerance = 3;

// The IoU a class must reach at the zoom; none below zoom 10, where the extract is a few pixels across.
double Floor(float zoom)
{
    return zoom >= 13.0f ? 0.9 : zoom >= 10.0f ? 0.8 : -1.0;
}

struct Colour
{
    int r, g, b;
};

// The skin's colours by the class a person reads them as, read from the shipped skin file apart from the engine:
// the land's and those of the land uses, the green, the inland water and the sea.
std::vector<std::pair<Colour, EMapClass>> SkinPalette()
{
    std::ifstream file(MorvaTest::SourceFolder() / "Data/resources/res/skin/default.xml");
    std::stringstream text;
    text << file.rdbuf();
    const std::string skin = text.str();
    const auto colourOf = [](const std::string& hex)
    {
        const auto packed = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
        return std::pair<Colour, int>{{int(packed >> 24), int((packed >> 16) & 0xFF), int((packed >> 8) & 0xFF)},
                                      int(packed & 0xFF)};
    };
    std::vector<std::pair<Colour, EMapClass>> palette;
    std::smatch found;
    const std::regex background(R"re(name="background" type="Library::CColor"><color value="0x([0-9a-f]{8})")re");
    EXPECT_TRUE(std::regex_search(skin, found, background));
    const Colour land = colourOf(found[1].str()).first;
    palette.push_back({land, EMapClass::Land});
    const auto classOf = [](const std::string& kind)
    {
        // The reference's green is the grass, meadows and woods; parks and pitches count as land uses.
        if (kind == "Green")
            return EMapClass::Green;
        for (const char* water : {"Water", "Swimming", "Water_shp"})
            if (kind == water)
                return EMapClass::Water;
        return kind == "Ocean" ? EMapClass::Sea : EMapClass::Land;
    };
    const std::regex entry(R"re(EAreaColor::(\w+)"/><value><color value="0x([0-9a-f]{8})")re");
    std::vector<std::pair<Colour, int>> seeThrough;
    std::vector<EMapClass> seeThroughClasses;
    for (auto it = std::sregex_iterator(skin.begin(), skin.end(), entry); it != std::sregex_iterator(); ++it)
    {
        const EMapClass kind = classOf((*it)[1].str());
        const auto [colour, alpha] = colourOf((*it)[2].str());
        if (alpha == 0xFF)
        {
            palette.push_back({colour, kind});
            continue;
        }
        seeThrough.push_back({colour, alpha});
        seeThroughClasses.push_back(kind);
        palette.push_back({colour, kind});
    }
    // A see-through land use (a park), drawn as it is or over any other area, which a person still reads through it.
    const std::vector<std::pair<Colour, EMapClass>> opaque = palette;
    for (size_t i = 0; i < seeThrough.size(); ++i)
    {
        const auto [colour, alpha] = seeThrough[i];
        const auto blend = [a = alpha](int over, int below) { return (over * a + below * (255 - a) + 127) / 255; };
        for (const auto& [under, underClass] : opaque)
            palette.push_back({{blend(colour.r, under.r), blend(colour.g, under.g), blend(colour.b, under.b)},
                               seeThroughClasses[i] == EMapClass::Land ? underClass : seeThroughClasses[i]});
    }
    return palette;
}

// The class of a skin colour within the distance, else a road's.
EMapClass NearestClass(const uint8_t* rgb, const std::vector<std::pair<Colour, EMapClass>>& palette)
{
    EMapClass kind = EMapClass::Road;
    int nearest = kColourDistance + 1;
    for (const auto& [colour, colourClass] : palette)
    {
        const int distance = std::abs(rgb[0] - colour.r) + std::abs(rgb[1] - colour.g) + std::abs(rgb[2] - colour.b);
        if (distance < nearest)
        {
            nearest = distance;
            kind = colourClass;
        }
    }
    return kind;
}

// The frame's pixels by class: those that change when the buildings show are buildings, the others of a skin colour
// its class, any other (roads, labels, the globe's own texture) a road's. A frame has few colours, each searched for
// in the palette once.
Ref::ClassRaster Classify(const MorvaTest::CPicture& frame, const MorvaTest::CPicture& withoutBuildings,
                          const std::vector<std::pair<Colour, EMapClass>>& palette)
{
    Ref::ClassRaster raster{frame.m_nWidth, frame.m_nHeight,
                            std::vector<EMapClass>(static_cast<size_t>(frame.m_nWidth) * frame.m_nHeight)};
    std::unordered_map<uint32_t, EMapClass> classOfColour;
    for (size_t i = 0; i < raster.cells.size(); ++i)
    {
        const uint8_t* with = &frame.m_vecPixels[4 * i];
        const uint8_t* without = &withoutBuildings.m_vecPixels[4 * i];
        bool building = false;
        for (size_t c = 0; c < 3; ++c)
            building = building || std::abs(with[c] - without[c]) > kBuildingChannelTolerance;
        if (building)
        {
            raster.cells[i] = EMapClass::Building;
            continue;
        }
        const uint32_t packed = (uint32_t{with[0]} << 16) | (uint32_t{with[1]} << 8) | with[2];
        const auto [known, added] = classOfColour.try_emplace(packed, EMapClass::Road);
        if (added)
            known->second = NearestClass(with, palette);
        raster.cells[i] = known->second;
    }
    return raster;
}

// The earth texture's sea, from its shallows to its deep (scripts/make-earth-texture.py), which near the ground takes
// the map's sea colour.
constexpr Colour kTextureSea{0x1E, 0x4E, 0x8C};
constexpr Colour kTextureDeepSea{0x12, 0x34, 0x6A};

// The share of the frame's pixels in the earth texture's own sea colours, or between them.
double TextureSeaShare(const MorvaTest::CPicture& frame)
{
    size_t navy = 0;
    const size_t pixels = frame.m_vecPixels.size() / 4;
    for (size_t i = 0; i < pixels; ++i)
    {
        const uint8_t* rgb = &frame.m_vecPixels[4 * i];
        const auto within = [](int value, int a, int b)
        { return value >= std::min(a, b) - 8 && value <= std::max(a, b) + 8; };
        navy += within(rgb[0], kTextureSea.r, kTextureDeepSea.r) && within(rgb[1], kTextureSea.g, kTextureDeepSea.g) &&
                        within(rgb[2], kTextureSea.b, kTextureDeepSea.b)
                    ? 1
                    : 0;
    }
    return pixels > 0 ? static_cast<double>(navy) / static_cast<double>(pixels) : 0.0;
}

// A picture of a class raster, a colour per class.
MorvaTest::CPicture Painted(const Ref::ClassRaster& raster)
{
    constexpr std::array<std::array<uint8_t, 3>, Ref::kMapClassCount> kColours{{{40, 40, 40},
                                                                                {242, 239, 233},
                                                                                {60, 120, 200},
                                                                                {150, 200, 230},
                                                                                {120, 190, 90},
                                                                                {150, 120, 100},
                                                                                {230, 150, 60}}};
    MorvaTest::CPicture picture{raster.width, raster.height, {}};
    for (const EMapClass kind : raster.cells)
    {
        const auto& colour = kColours[static_cast<size_t>(kind)];
        picture.m_vecPixels.insert(picture.m_vecPixels.end(), {colour[0], colour[1], colour[2], 255});
    }
    return picture;
}

// The scored pixels whose class differs red, the others grey.
MorvaTest::CPicture Difference(const Ref::ClassRaster& drawn, const Ref::ClassRaster& reference)
{
    MorvaTest::CPicture picture{drawn.width, drawn.height, {}};
    for (size_t i = 0; i < drawn.cells.size(); ++i)
    {
        const bool scored = reference.cells[i] != EMapClass::Unscored;
        const bool differs = scored && drawn.cells[i] != reference.cells[i];
        const uint8_t grey = scored ? 200 : 90;
        picture.m_vecPixels.insert(
            picture.m_vecPixels.end(),
            {differs ? uint8_t{220} : grey, differs ? uint8_t{30} : grey, differs ? uint8_t{30} : grey, uint8_t{255}});
    }
    return picture;
}

class ZoomReferencePictureTest : public MorvaTest::ExtractMapViewFixture<Ref::ExtractData>
{
protected:
    ZoomReferencePictureTest() : ExtractMapViewFixture(Ref::ReadExtractData, Library::CSize{480, 360}) {}

    void ShowMap(bool buildings) const
    {
        if (buildings)
            ShowOnly({Map::EGeometryGroup::Globe, Map::EGeometryGroup::Area, Map::EGeometryGroup::Terrain,
                      Map::EGeometryGroup::Sky, Map::EGeometryGroup::Roads, Map::EGeometryGroup::City2D});
        else
            ShowOnly({Map::EGeometryGroup::Globe, Map::EGeometryGroup::Area, Map::EGeometryGroup::Terrain,
                      Map::EGeometryGroup::Sky, Map::EGeometryGroup::Roads});
    }

    // On the engine's thread, the work with the reference's camera of the view.
    void OnCamera(int width, int height, const std::function<void(const Ref::Camera&)>& work)
    {
        OnEngine(
            [&]
            {
                const auto onScreen = [this](const MorvaTest::AreaReference::Point& p)
                {
                    Library::Point2 screen;
                    View().GeoToScreen(screen, Library::LONGPOSITION(static_cast<int32_t>(std::lround(p[0])),
                                                                     static_cast<int32_t>(std::lround(p[1]))));
                    return MorvaTest::AreaReference::Point{screen.x, screen.y};
                };
                const Library::DOUBLEPOSITION target = View().GetViewCamera().GetPosition();
                const auto a = onScreen({target.lX, target.lY});
                const auto b = onScreen({target.lX, target.lY + 1000.0});
                const double zoom = View().GetZoomLevel();
                Ref::Camera camera{width,
                                   height,
                                   onScreen,
                                   std::hypot(b[0] - a[0], b[1] - a[1]) / (1000.0 * kMetresPerUnit),
                                   [this, zoom](MorvaTest::RoadReference::ERoadStyle style)
                                   { return m_widths.Across(style, zoom); },
                                   /*buildings=*/zoom >= kBuildingsZoom};
                work(camera);
            });
    }

    void WriteFailure(float zoom, const MorvaTest::CPicture& frame, const Ref::ClassRaster& drawn,
                      const Ref::ClassRaster& reference) const
    {
        const std::filesystem::path folder =
            MorvaTest::PictureFailuresFolder() / ("ZoomReferencePictureTest-" + std::string(GetParam().extract.name) +
                                                  "-" + std::to_string(static_cast<int>(zoom)));
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(MorvaTest::WritePng(folder / "actual.png", frame));
        EXPECT_TRUE(MorvaTest::WritePng(folder / "actual-classes.png", Painted(drawn)));
        EXPECT_TRUE(MorvaTest::WritePng(folder / "expected.png", Painted(reference)));
        EXPECT_TRUE(MorvaTest::WritePng(folder / "diff.png", Difference(drawn, reference)));
        std::printf("pictures in %s\n", folder.string().c_str());
    }

    const std::vector<std::pair<Colour, EMapClass>> m_palette = SkinPalette();
    MorvaTest::RoadReference::SkinRoadWidths m_widths{MorvaTest::SourceFolder() /
                                                      "Data/resources/res/skin/default.xml"};
};

TEST_P(ZoomReferencePictureTest, EachZoomDrawsTheExtractsLandSeaWaterGreenAndBuildingsWhereItsDataHasThem)
{
    for (const float zoom : kZooms)
    {
        SCOPED_TRACE(zoom);
        float distance = 0.0f;
        OnEngine([&] { distance = View().ConvertZoomLevelToDistance(zoom); });
        ShowMap(/*buildings=*/true);
        LookDown(GetParam().centre, distance);
        Draw();
        const MorvaTest::CPicture frame = LastFrame();
        OnEngine(
            [&]
            {
                auto* roads =
                    dynamic_cast<Map::CRoadsGroup*>(View().GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
                ASSERT_NE(roads, nullptr);
                EXPECT_EQ(roads->GetLoadStatus({MapReader::Lod::FromNew(View().GetLod())}).front(), 1.0f)
                    << "the roads in view never load";
            });
        ShowMap(/*buildings=*/false);
        Advance(std::chrono::milliseconds(200));
        const Ref::ClassRaster drawn = Classify(frame, LastFrame(), m_palette);
        // From zoom 9 in the globe around the map shows the map's sea, so that the extract's own is no pale
        // rectangle on the texture's navy.
        if (zoom >= 10.0f && zoom <= 13.0f)
            EXPECT_LT(TextureSeaShare(frame), 0.001) << "the globe's navy sea around the map";
        Ref::ClassRaster reference;
        OnCamera(frame.m_nWidth, frame.m_nHeight,
                 [&](const Ref::Camera& camera) { reference = Ref::Draw(m_osm, camera); });
        const std::array<double, Ref::kMapClassCount> shares = Ref::Agreement(drawn, reference);
        bool failed = false;
        std::string line;
        for (size_t kind = 1; kind < Ref::kMapClassCount; ++kind)
        {
            char figure[48];
            std::snprintf(figure, sizeof figure, " %s %.3f", Ref::kMapClassNames[kind], shares[kind]);
            line += figure;
            const double floor = Floor(zoom);
            if (static_cast<EMapClass>(kind) == EMapClass::Road || shares[kind] < 0 || floor < 0)
                continue;
            EXPECT_GE(shares[kind], floor) << Ref::kMapClassNames[kind];
            failed = failed || shares[kind] < floor;
        }
        if (zoom >= kBuildingsZoom)
        {
            std::vector<int64_t> notDrawn;
            OnCamera(frame.m_nWidth, frame.m_nHeight,
                     [&](const Ref::Camera& camera)
                     { notDrawn = Ref::FootprintsNotDrawn(m_osm, camera, drawn, reference, kLeastFootprintPixels); });
            line += ", footprints not drawn " + std::to_string(notDrawn.size());
            EXPECT_TRUE(notDrawn.empty()) << notDrawn.size() << " footprints in view not drawn, way " << notDrawn[0];
            failed = failed || !notDrawn.empty();
        }
        std::printf("%s zoom %.0f:%s\n", GetParam().extract.name, zoom, line.c_str());
        if (failed)
            WriteFailure(zoom, frame, drawn, reference);
    }
}
INSTANTIATE_TEST_SUITE_P(Extracts, ZoomReferencePictureTest, ::testing::ValuesIn(MorvaTest::kExtractViews),
                         [](const ::testing::TestParamInfo<MorvaTest::ExtractView>& info)
                         { return MorvaTest::TestName(info.param.extract.name); });
}  // namespace
