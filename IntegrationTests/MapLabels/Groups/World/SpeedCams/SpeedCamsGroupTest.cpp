// The speed-camera layer in a map view over the built maps: every camera node of the extracts (read apart with
// libosmium) has its record at its position with its radar type; cameras near the camera position show, are picked
// by a tap and hide above the ground distance limit; the application's image of a type wins over the style's glyph,
// with its anchor on the camera; a change of cameras drops the held cells it touches; and the picture.
#include "Map/Source/Map/Groups/World/SpeedCams/CSpeedCamsGroup.h"

#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamRectangleData.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapLabels/Groups/World/PointLayers.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Pictures/Picture.h"

#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/Geo/CGrid.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Renderer/Source/3D/Resources/CImage.h"

#include <gtest/gtest.h>
#include <osmium/osm/node.hpp>
#include <osmium/osm/relation.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// A camera as the extract has it: where its node stands and the map reader's radar code its tags call for.
using ExtractCamera = std::tuple<int32_t, int32_t, int32_t>;  // x, y (1e-5 degree), radar code

constexpr int32_t kFixedSpeed = 1;
constexpr int32_t kRedLight = 2;

int32_t Units(double degrees)
{
    return static_cast<int32_t>(std::lround(degrees * 1e5));
}

// The camera nodes ("highway=speed_camera", red-light cameras "enforcement=traffic_signals"), the kind of the
// enforcement relation naming a node as its device, and the box of all nodes.
class CameraScan : public MorvaTest::OsmExtractHandler
{
public:
    void node(const osmium::Node& node) override
    {
        const int32_t x = Units(node.location().lon());
        const int32_t y = Units(node.location().lat());
        box = Library::LONGRECT(std::min(box.lLeft, x), std::max(box.lTop, y), std::max(box.lRight, x),
                                std::min(box.lBottom, y));
        const char* highway = node.tags()["highway"];
        const char* enforcement = node.tags()["enforcement"];
        const bool redLight = enforcement != nullptr && std::string(enforcement) == "traffic_signals";
        if (redLight || (highway != nullptr && std::string(highway) == "speed_camera"))
            nodes[node.id()] = {x, y, redLight ? kRedLight : kFixedSpeed};
    }
    void relation(const osmium::Relation& relation) override
    {
        const char* type = relation.tags()["type"];
        const char* kind = relation.tags()["enforcement"];
        if (type == nullptr || std::string(type) != "enforcement" || kind == nullptr)
            return;
        kinds.push_back(kind);
        for (const osmium::RelationMember& member : relation.members())
            if (member.type() == osmium::item_type::node && std::string(member.role()) == "device")
                devices[member.ref()] = kind;
    }

    // The cameras: a device of a red-light enforcement is a red-light camera.
    std::vector<ExtractCamera> Cameras() const
    {
        std::vector<ExtractCamera> cameras;
        for (const auto& [id, camera] : nodes)
        {
            const auto device = devices.find(id);
            const bool redLight =
                device != devices.end() ? device->second == "traffic_signals" : std::get<2>(camera) == kRedLight;
            cameras.emplace_back(std::get<0>(camera), std::get<1>(camera), redLight ? kRedLight : kFixedSpeed);
        }
        std::sort(cameras.begin(), cameras.end());
        return cameras;
    }

    Library::LONGRECT box{INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX};
    std::map<osmium::object_id_type, ExtractCamera> nodes;
    std::map<osmium::object_id_type, std::string> devices;
    std::vector<std::string> kinds;
};

CameraScan ScanExtract(const std::string& name)
{
    CameraScan scan;
    MorvaTest::ReadOsmExtract((MorvaTest::SourceFolder() / "Data/osm" / (name + ".osm.pbf")).string(),
                              osmium::osm_entity_bits::node | osmium::osm_entity_bits::relation, scan);
    return scan;
}

// The two cameras of Avenue Paul Doumer in Roquebrune-Cap-Martin, 120 m apart, and the place between them.
constexpr Library::DOUBLEPOSITION kDoumer{747175.0, 4375815.0};

class SpeedCamsTest : public MorvaTest::MapViewFixture
{
protected:
    SpeedCamsTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        OnEngine([&] { MorvaTest::KeepOnlyPointLayer(View(), Map::EGeometryGroup::SpeedCams); });
    }

    // The camera database the builder wrote beside the extract's map, taken as the engine's.
    void UseCamerasOf(const std::string& extract)
    {
        const std::filesystem::path copy = m_roots.Writable("download/" + extract + ".dat");
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(MorvaTest::ExtractMapsFolder(extract) / "speedcams/offlinespeedcams.dat", copy,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(m_manager->UpdateSpeedCamerasDB(Root::CFilePath(("download/" + extract + ".dat").c_str())));
        Frames(1);
    }
    Map::CSpeedCamsGroup& Layer() const
    {
        return *static_cast<Map::CSpeedCamsGroup*>(View().GetGeometryGroupByClass(&Map::CSpeedCamsGroup::m_ClassInfo));
    }
    // The records of every cell of the layer's grid over the box, each cell's query answered.
    std::vector<ExtractCamera> RecordsOver(const Library::LONGRECT& box)
    {
        std::vector<ExtractCamera> records;
        OnEngine(
            [&]
            {
                Map::CSpeedCamRectangleManager& cells = View().GetPointTiles().speedCams;
                const Map::SpeedCamLoading loading{View().GetMapReader(), cells, Library::InlineExecutor()};
                Library::CGrid grid;
                grid.Update(box, Map::CSpeedCamRectangleManager::kCellSize, Map::CSpeedCamRectangleManager::kCellSize);
                for (const Library::LONGRECT& cell : grid.m_vecCells)
                {
                    auto* data =
                        Map::CachedTileData<Map::SpeedCamRectangleData>(cells, Map::SpeedCamCellKey(cell), cell);
                    ASSERT_NE(data, nullptr);
                    data->LoadSpeedCams(loading);
                    ASSERT_TRUE(data->HasDataReady());
                    for (const Map::SpeedCamData& record : data->GetRecords())
                        records.emplace_back(record.m_SurfacePosition.GetPosition().lX,
                                             record.m_SurfacePosition.GetPosition().lY,
                                             static_cast<int32_t>(record.m_eRadarType));
                }
            });
        std::sort(records.begin(), records.end());
        return records;
    }
    std::vector<Map::CScreenLabel> PlacedCameras() const
    {
        std::vector<Map::CScreenLabel> cameras;
        for (const Map::CScreenLabel& label : View().GetScreenLabels().Labels())
            if (label.GetType() == Map::ELabelType::LtSpeedCam)
                cameras.push_back(label);
        return cameras;
    }
};

// Every camera node of each extract the builder writes has its record, at its position (within a unit) with its
// radar type, and there is no other record: Monaco's, Andorra's and Krems' cameras; North Bayreuth has none.
TEST_F(SpeedCamsTest, EveryCameraNodeOfTheExtractsHasItsRecord)
{
    const struct
    {
        const char* extract;
        size_t cameras;
    } cases[] = {{"monaco", 5}, {"andorra", 7}, {"krems", 1}, {"north-bayreuth", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.extract);
        const CameraScan scan = ScanExtract(c.extract);
        // Average-speed sections would need the order of their nodes; these extracts have none.
        ASSERT_EQ(std::count(scan.kinds.begin(), scan.kinds.end(), "average_speed"), 0);
        const std::vector<ExtractCamera> expected = scan.Cameras();
        EXPECT_EQ(expected.size(), c.cameras);
        UseCamerasOf(c.extract);
        const std::vector<ExtractCamera> records = RecordsOver(scan.box);
        ASSERT_EQ(records.size(), expected.size());
        for (size_t i = 0; i < records.size(); ++i)
        {
            EXPECT_LE(std::abs(std::get<0>(records[i]) - std::get<0>(expected[i])), 1) << i;
            EXPECT_LE(std::abs(std::get<1>(records[i]) - std::get<1>(expected[i])), 1) << i;
            EXPECT_EQ(std::get<2>(records[i]), std::get<2>(expected[i])) << i;
        }
    }
}

// Close to the ground both cameras of the avenue show, and a tap on each icon picks that camera and nothing else;
// above the limit of 2500 none is asked for.
TEST_F(SpeedCamsTest, NearCamerasShowAndATapPicksThem)
{
    UseCamerasOf("monaco");
    LookDown(kDoumer, 600.0f);
    Frames(12);
    OnEngine(
        [&]
        {
            const std::vector<Map::CScreenLabel> placed = PlacedCameras();
            ASSERT_EQ(placed.size(), 2u);
            EXPECT_NE(placed[0].GetMapId(), placed[1].GetMapId());
            for (const Map::CScreenLabel& label : placed)
            {
                const std::shared_ptr<MapReader::CSpeedCamera> camera =
                    View().GetMapReader().GetSpeedCamera(label.GetMapId());
                ASSERT_NE(camera, nullptr);
                EXPECT_EQ(camera->GetPosition(), label.GetPosition());
                const Library::CPoint middle((label.GetRect().left + label.GetRect().right) / 2,
                                             (label.GetRect().top + label.GetRect().bottom) / 2);
                const std::vector<Map::CScreenLabel> hits = View().GetScreenLabels().GetLabels(middle);
                ASSERT_EQ(hits.size(), 1u);
                EXPECT_EQ(hits[0].GetType(), Map::ELabelType::LtSpeedCam);
                EXPECT_EQ(hits[0].GetMapId(), label.GetMapId());
            }
        });
    LookDown(kDoumer, 3000.0f);
    Frames(4);
    OnEngine([&] { EXPECT_EQ(MorvaTest::LabelsSubmitted(View(), Map::ECollectionGroup::SpeedCam), 0u); });
}

// The application's image of a type wins over the style's glyph and sits on the camera by its anchor; a type with
// neither is not drawn; taking the images back brings the glyphs back.
TEST_F(SpeedCamsTest, AnApplicationImageWinsOverTheGlyph)
{
    auto image = std::make_shared<Library::CImage>();
    ASSERT_TRUE(image->Create(Library::C3DTypes::PfRGBA8888, 20, 10, nullptr, 1, /*allocate=*/true));
    Map::RadarWarningSettings images;
    images.mImages[Map::ERadarType::RadarStaticSpeed] = image;
    images.mAnchor = Library::Point2(0.5f, 1.0f);
    UseCamerasOf("monaco");
    OnEngine([&] { Layer().SetCustomImages(images); });
    LookDown(kDoumer, 600.0f);
    Frames(12);
    OnEngine(
        [&]
        {
            using Source = Map::SpeedCamSettings;
            const struct
            {
                int32_t code;
                Source::ESource source;
            } cases[] = {{1, Source::SourceImage},
                         {2, Source::SourceGlyph},
                         {50, Source::SourceGlyph},
                         {0, Source::SourceNone},
                         {99, Source::SourceNone}};
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.code);
                EXPECT_EQ(Layer().GetSettings(static_cast<MapReader::CSpeedCamera::ERadarType>(c.code))->mSource,
                          c.source);
            }
            const std::vector<Map::CScreenLabel> placed = PlacedCameras();
            ASSERT_EQ(placed.size(), 2u);
            for (const Map::CScreenLabel& label : placed)
            {
                Library::Point2 at;
                ASSERT_TRUE(View().GeoToScreen(at, label.GetPosition()));
                const Library::CRect& rect = label.GetRect();
                EXPECT_EQ(rect.right - rect.left, 20);
                EXPECT_EQ(rect.bottom - rect.top, 10);
                EXPECT_NEAR((rect.left + rect.right) / 2.0f, at.x, 1.0f);
                EXPECT_NEAR(static_cast<float>(rect.bottom), at.y, 1.0f);
            }
            Layer().SetCustomImages({});
            EXPECT_EQ(Layer().GetSettings(static_cast<MapReader::CSpeedCamera::ERadarType>(1))->mSource,
                      Map::SpeedCamSettings::SourceGlyph);
        });
}

// A change of cameras drops the held cells of its rectangle and leaves the others; an empty rectangle drops
// nothing, and the whole world (as a new camera database announces) drops every cell.
TEST_F(SpeedCamsTest, AChangeDropsTheHeldCellsItTouches)
{
    OnEngine(
        [&]
        {
            View().ToggleGeometryGroup(Map::EGeometryGroup::SpeedCams, false);
            Map::CSpeedCamRectangleManager& cells = View().GetPointTiles().speedCams;
            cells.ClearAllHolders();
            const Library::LONGRECT west(720000, 4380000, 750000, 4350000);
            const Library::LONGRECT east(750000, 4380000, 780000, 4350000);
            const Library::LONGRECT far(-9000000, 4380000, -8970000, 4350000);
            for (const Library::LONGRECT& cell : {west, east, far})
                Map::CachedTileData<Map::SpeedCamRectangleData>(cells, Map::SpeedCamCellKey(cell), cell);
            const auto held = [&](const Library::LONGRECT& cell)
            { return cells.FindAndTouch(Map::SpeedCamCellKey(cell)) != nullptr; };
            Layer().OnSpeedCamDataChanged(Library::LONGRECT::Invalid);
            EXPECT_TRUE(held(west) && held(east) && held(far));
            // Over the two Monaco cells and the uncached one north of them.
            Layer().OnSpeedCamDataChanged(Library::LONGRECT(740000, 4390000, 760000, 4370000));
            EXPECT_FALSE(held(west));
            EXPECT_FALSE(held(east));
            EXPECT_TRUE(held(far));
            Layer().OnSpeedCamDataChanged(Library::LONGRECT::World);
            EXPECT_FALSE(held(far));
        });
}

// The two cameras of the avenue from 600 m above, on OpenGL ES 3 and 2.
class GLSpeedCamsPictureTest : public SpeedCamsTest
{
};

TEST_F(GLSpeedCamsPictureTest, RoquebruneCameras)
{
    UseCamerasOf("monaco");
    LookDown(kDoumer, 600.0f);
    Frames(16);
    EXPECT_TRUE(MorvaTest::MatchesPicture(LastFrame(),
                                          MorvaTest::SourceFolder() /
                                              "Tests/MapLabels/Groups/World/SpeedCams/Pictures/roquebrune-cameras.png",
                                          IsES3() ? "roquebrune-cameras" : "roquebrune-cameras-es2"));
}
}  // namespace
