// The landmark layer over every built extract: looking at each of the map's landmarks in turn, tilted, every landmark
// within the layer's distance of the camera whose tile is in view (in the visible area and the frustum) is drawn, and
// none beyond it; only the tiles in view within that distance get tile objects; the textures of the drawn landmarks
// are made once each and stay while they are drawn; on the globe nothing is drawn.
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkGeometryObject.h"
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

namespace
{
// A landmark as the map file gives it, with the tile it came from, kept as the expectation for
// what the layer draws.
struct MapLandMark
{
    // Serves as the landmark's identity: drawn models are matched to map entries by these
    // coordinates.
    Library::LONGPOSITION hover;
    Library::LONGRECT tile;
    MapReader::CObjectId tileId;
};

// Waits up to a minute for the read and hands over its value. EXPECT is used because gtest's
// ASSERT macros cannot stand in a function that returns a value.
template <class T> T Take(Library::CFuture<T> future)
{
    EXPECT_EQ(future.WaitFor(std::chrono::minutes(1)), Library::EFutureStatus::Ready);
    return future.GetValue();
}

// Metres on the plane at a, as the map's units give them.
double Metres(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    // A degree of longitude shrinks with the cosine of the latitude, here taken at a: at 43.738
    // north, 1000 units east count as about 723.
    const double east = (b.lX - a.lX) * std::cos(a.lY * 1e-5 * M_PI / 180.0);
    return std::hypot(east, double(b.lY - a.lY)) / Map::ProximityCheck::kUnitsPerMetre;
}

class GLLandMarkLayerTest : public MorvaTest::MapViewFixture,
                            public ::testing::WithParamInterface<MorvaTest::BuiltExtract>
{
protected:
    GLLandMarkLayerTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        // The base fixture already has Monaco loaded, so only the other extracts are loaded here.
        if (std::string(GetParam().code) != "mco")
            LoadExtractMap(GetParam());
        OnEngine(
            [&]
            {
                // The group is looked up and not created, so the view must already have it.
                m_layer = dynamic_cast<Map::CLandMarkGroup*>(
                    View().GetGeometryGroupByClass(&Map::CLandMarkGroup::m_ClassInfo));
                ASSERT_NE(m_layer, nullptr);
                ShowOnly({Map::EGeometryGroup::LandMark});
            });
        // Comes after the extract is loaded, since it asks the manager for that map by its code.
        ReadLandMarks();
    }

    // Every landmark of the extract's map, read through the facade apart from the layer.
    void ReadLandMarks()
    {
        // The whole map's rectangle at level 0, so the list does not depend on the camera or on
        // what the layer chose to load.
        const Library::LONGRECT box = m_manager->GetMap(Library::CIso(GetParam().code))->GetMapRectangle();
        auto tiles = Take(m_manager->Facade().GetLandMarks(box, MapReader::Lod(0)));
        // A null result counts as no tiles, and GetNext ends the walk with null; the landmarks
        // inside a tile are walked in the same way.
        for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
        {
            auto landmarks = Take(tile->GetData());
            for (auto landmark = landmarks ? landmarks->GetNext() : nullptr; landmark; landmark = landmarks->GetNext())
                m_landmarks.push_back({landmark->GetHover(), tile->GetArea(), tile->GetId()});
        }
    }

    // 600 m from the position, tilted, after the frames that read and build what it shows.
    void LookAt(const Library::LONGPOSITION& position)
    {
        // Position, distance and tilt are set in one engine step, so no frame of this helper runs
        // with only part of them changed.
        OnEngine(
            [&]
            {
                View().GetViewCamera().SetPosition(Library::DOUBLEPOSITION(double(position.lX), double(position.lY)),
                                                   {});
                View().GetViewCamera().SetDistance(600.0f, {});
                View().GetViewCamera().SetTilt(-0.9f, {});
            });
        Frames(30);
    }

    // Collects the positions from the current draw list inside an engine step, so the test can go
    // through them afterwards without touching the layer.
    std::vector<Library::LONGPOSITION> Drawn() const
    {
        std::vector<Library::LONGPOSITION> drawn;
        OnEngine(
            [&]
            {
                for (const Renderer::GeometryDrawCall& call : m_layer->m_vecObjects)
                {
                    // An object of another class in this layer's list is a failure, and is skipped
                    // so that the rest can still be collected.
                    const auto* model = dynamic_cast<const Map::CLandMarkGeometryObject*>(call.m_pObject);
                    EXPECT_NE(model, nullptr);
                    if (model != nullptr)
                        drawn.push_back(model->GetHover());
                }
            });
        return drawn;
    }

    Map::CLandMarkGroup* m_layer = nullptr;
    std::vector<MapLandMark> m_landmarks;
};

TEST_P(GLLandMarkLayerTest, EveryLandmarkWithinTheLayersDistanceIsDrawnNoneBeyond)
{
    ASSERT_FALSE(m_landmarks.empty());
    // The two totals are only printed; no check depends on them.
    size_t drawnTotal = 0;
    size_t beyondTotal = 0;
    // Takes a view at every landmark and checks the whole list against it, so ten landmarks mean
    // ten views and a hundred comparisons.
    for (const MapLandMark& target : m_landmarks)
    {
        LookAt(target.hover);
        const std::vector<Library::LONGPOSITION> drawnList = Drawn();
        // A multiset keeps repeats, so a landmark drawn twice shows up as a count of 2 and fails
        // the check for exactly one.
        std::multiset<std::pair<int32_t, int32_t>> drawn;
        for (const Library::LONGPOSITION& hover : drawnList)
            drawn.insert({hover.lX, hover.lY});
        OnEngine(
            [&]
            {
                const Library::LONGPOSITION camera = View().GetViewCamera().GetPosition().l();
                const double radius = m_layer->GetMaxVisibleRadius();
                // Built from the camera position and radius that the distances below use, so the
                // tile test and the metre test describe the same circle.
                const Map::ProximityCheck proximity(camera, static_cast<float>(radius));
                const Library::LONGRECT visible = m_layer->GetVisibleArea();
                EXPECT_EQ(drawn.count({target.hover.lX, target.hover.lY}), 1u) << "the landmark looked at";
                for (const MapLandMark& landmark : m_landmarks)
                {
                    // Within one percent of the radius either outcome passes, which leaves room
                    // for small differences between this plane distance and the layer's own test.
                    // For a radius of 1000 m, a landmark drawn at 1005 m or left out at 995 m is
                    // accepted, while one drawn at 1011 m fails. One left out nearer than 990 m
                    // fails only if its tile is in view.
                    const double metres = Metres(camera, landmark.hover);
                    if (drawn.count({landmark.hover.lX, landmark.hover.lY}) > 0)
                        EXPECT_LT(metres, radius * 1.01) << landmark.hover;
                    else if (metres < radius * 0.99 && landmark.tile.Intersects(visible) &&
                             m_layer->IsAreaVisible(landmark.tile, proximity, nullptr))
                        ADD_FAILURE() << "not drawn: " << landmark.hover << " at " << metres << " m of " << radius;
                    // Counted without the margin, to show in the output how often there was
                    // something to leave out.
                    if (metres >= radius)
                        ++beyondTotal;
                }
            });
        drawnTotal += drawn.size();
    }
    std::printf("%s: %zu landmarks, %zu drawn and %zu beyond the layer's distance over the views\n", GetParam().name,
                m_landmarks.size(), drawnTotal, beyondTotal);
}

TEST_P(GLLandMarkLayerTest, TheDrawnLandmarksTexturesAreMadeOnceEach)
{
    const MapLandMark& target = m_landmarks.front();
    LookAt(target.hover);
    const size_t drawn = Drawn().size();
    ASSERT_GT(drawn, 0u);
    // Kept outside the engine step so that the count can be compared again after more frames.
    int loaded = 0;
    OnEngine(
        [&]
        {
            // Only the tiles in view within the layer's distance have tile objects.
            const Map::ProximityCheck proximity(View().GetViewCamera().GetPosition().l(),
                                                m_layer->GetMaxVisibleRadius());
            // Compares two yes or no answers, so it fails both for a tile in view without an
            // object and for a tile out of view that has one.
            for (const MapLandMark& landmark : m_landmarks)
                EXPECT_EQ(View().GetPointTiles().landmarks.Find(landmark.tileId).GetHolder() != nullptr,
                          landmark.tile.Intersects(m_layer->GetVisibleArea()) &&
                              m_layer->IsAreaVisible(landmark.tile, proximity, nullptr))
                    << landmark.tile;
            Map::CLandMarkTextureManager& textures = View().GetPointTiles().landmarkTextures;
            loaded = textures.GetResourcesLoadedSynchronously();
            // The count lies between the landmarks drawn and the holders present: with 5 drawn and
            // 8 holders, 5 to 8 pass.
            EXPECT_GE(loaded, static_cast<int>(drawn));
            EXPECT_LE(loaded, textures.GetHoldersNum());
            for (const Renderer::GeometryDrawCall& call : m_layer->m_vecObjects)
            {
                // Drawn() has already checked the class of these objects, and no frames were
                // requested since, so a static_cast is enough.
                const auto* model = static_cast<const Map::CLandMarkGeometryObject*>(call.m_pObject);
                // Asserted because the next line reads through the holder.
                ASSERT_NE(model->mResTexture.GetHolder(), nullptr);
                EXPECT_NE(model->mResTexture.GetHolder()->GetResource(), nullptr);
            }
        });
    // The camera does not move, so a texture dropped and made again during these frames would
    // raise the count.
    Frames(10);
    OnEngine([&] { EXPECT_EQ(View().GetPointTiles().landmarkTextures.GetResourcesLoadedSynchronously(), loaded); });
    // On the globe the layer draws nothing.
    OnEngine([&] { View().GetViewCamera().SetDistance(3.0e6f, {}); });
    Frames(5);
    // Makes sure the distance really switched to the globe, so that the empty list is due to that
    // view.
    OnEngine([&] { EXPECT_TRUE(m_layer->IsGlobeView()); });
    EXPECT_TRUE(Drawn().empty());
}

// Runs both tests once per built extract, with the extract's name in the test name.
INSTANTIATE_TEST_SUITE_P(GLExtracts, GLLandMarkLayerTest, ::testing::ValuesIn(MorvaTest::kBuiltExtracts),
                         [](const ::testing::TestParamInfo<MorvaTest::BuiltExtract>& info)
                         { return MorvaTest::TestName(info.param.name); });
}  // namespace
