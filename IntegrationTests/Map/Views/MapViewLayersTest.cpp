// The view's layers: made by class, found by class, switched and tracked; the data state they report; and the level
// of detail the camera distance gives.
#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Resources/CColor.h"

#include "Map/Views/ViewConstants.h"

#include "Support/MapView/MapViewFixture.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

namespace MapTest
{
// A layer that counts its calls and reports the resources the test gives it, pending ones first.
class CProbeLayer : public C3DMapBaseGroup
{
    DECLARE_CLASS(MapTest::CProbeLayer)

public:
    void Init() override { ++m_nInits; }
    void Update(float /*frameTime*/) override
    {
        ++m_nUpdates;
        for (uint32_t k = 0; k < m_nResources; ++k)
            m_DataState.AddResource(k < m_nPending);
    }

    int m_nInits = 0;
    int m_nUpdates = 0;
    uint32_t m_nResources = 0;
    uint32_t m_nPending = 0;
};

// A layer that places one marker label on screen each frame, as the layers of points do.
class CLabelProbe : public C3DMapBaseGroup
{
    DECLARE_CLASS(MapTest::CLabelProbe)

public:
    void Update(float /*frameTime*/) override
    {
        GetView()->GetScreenLabels().AddLabel(
            Map::CScreenLabel(Map::ELabelType::LtMapMarker, Library::CRect(100, 80, 140, 100), m_Position, 7));
    }

    Library::LONGPOSITION m_Position{742460, 4373840};
};
}  // namespace MapTest

namespace Map
{
// A stand-in of the traffic layer, which the engine does not build: a layer kind whose class the program has, so
// that the view makes it itself.
class CTrafficGroup : public MapTest::CProbeLayer
{
    DECLARE_CLASS(Map::CTrafficGroup)
};
}  // namespace Map

BEGIN_REGISTER_CLASS(MapTest::CProbeLayer, C3DMapBaseGroup)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Map::CTrafficGroup, MapTest::CProbeLayer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(MapTest::CLabelProbe, C3DMapBaseGroup)
END_REGISTER_CLASS()

namespace
{
using Map::EDataState;
using Map::EGeometryGroup;
using MapTest::CProbeLayer;

// The view's data states and map ready, as they are reported.
struct CDataStates : sigslot::has_slots<>
{
    void OnState(EGeometryGroup group, EDataState state) { changes.emplace_back(group, state); }
    void OnReady() { ++ready; }

    std::vector<std::pair<EGeometryGroup, EDataState>> changes;
    int ready = 0;
};

class MapViewLayersTest : public MorvaTest::MapViewFixture
{
protected:
    CProbeLayer& ProbeLayer() const
    {
        return static_cast<CProbeLayer&>(*View().GetGeometryGroupByClass(&Map::CTrafficGroup::m_ClassInfo));
    }
};

TEST_F(MapViewLayersTest, LayersAreMadeByClassAndFoundByClass)
{
    OnEngine(
        [&]
        {
            C3DMapView& view = View();
            // Of the 21 kinds only those whose class this program has, in the kinds' order: the globe, the areas,
            // the terrain, the sky, the borders, roads, the landmarks, the buildings, the application's objects, the
            // probe, the route and its junction arrows (which the smart labels bring), the vehicle, the smart labels,
            // the speed cameras (which the engine map view brings), the label collections the roads hand their names
            // to, then the debug layer.
            const char* const made[] = {"Map::CGlobeGroup",      "Map::CAreaGroup",        "Map::CTerrainGroup",
                                        "Map::CSkyGroup",        "Map::BordersGroup",      "Map::CRoadsGroup",
                                        "Map::CLandMarkGroup",   "Map::CCity2DGroup",      "Map::CMapObjectsGroup",
                                        "Map::CTrafficGroup",    "Map::CRouteGroup",       "Map::CJunctionsGroup",
                                        "Map::CVehicleGroup",    "Map::SmartLabelGroup",   "Map::CSpeedCamsGroup",
                                        "Map::CCollectionsGroup", "Map::CDebugGroup"};
            ASSERT_EQ(view.GetGroups().size(), std::size(made));
            for (size_t group = 0; group < std::size(made); ++group)
                EXPECT_EQ(view.GetGroups()[group]->GetClassInfo()->GetClassName(), Root::CString(made[group]));
            EXPECT_TRUE(view.GetGroupToggler().GetState().at(EGeometryGroup::Debug).m_bEnabled);
            EXPECT_FALSE(view.GetDataTracker().IsTracked(EGeometryGroup::Debug));
            EXPECT_EQ(ProbeLayer().m_nInits, 1);
            EXPECT_EQ(ProbeLayer().GetView(), &view);
            EXPECT_TRUE(view.GetGroupToggler().GetState().at(EGeometryGroup::Traffic).m_bEnabled);
            EXPECT_FALSE(view.GetDataTracker().IsTracked(EGeometryGroup::Traffic));

            Renderer::CGeometryGroup* probe = view.CreateGeometryGroupByClass(&CProbeLayer::m_ClassInfo);
            ASSERT_NE(probe, nullptr);
            EXPECT_EQ(static_cast<CProbeLayer*>(probe)->m_nInits, 1);
            EXPECT_EQ(view.FindGeometryGroupIndex(&CProbeLayer::m_ClassInfo), std::size(made));
            EXPECT_EQ(view.FindGeometryGroupIndex(&C3DMapBaseGroup::m_ClassInfo), 0xFFFFFFFFu);
            // By class or a class derived from it: the first in the view's order.
            EXPECT_EQ(view.GetGeometryGroupByClass(&CProbeLayer::m_ClassInfo), &ProbeLayer());
            EXPECT_EQ(view.GetGeometryGroupByClass(&C3DMapBaseGroup::m_ClassInfo), view.GetGroups().front().get());
            EXPECT_EQ(view.GetGeometryGroupByClass(nullptr), nullptr);

            EXPECT_EQ(view.CreateGeometryGroupByClass(&Library::CColor::m_ClassInfo), nullptr);
            EXPECT_EQ(view.CreateGeometryGroupByClass(nullptr), nullptr);
            EXPECT_EQ(view.GetGroups().size(), std::size(made) + 1);
            // Asked again, a kind the view has is not made twice; one without a class is left out.
            view.AddGeometryGroup(EGeometryGroup::Traffic, false);
            view.AddGeometryGroup(EGeometryGroup::Pois, true);
            EXPECT_EQ(view.GetGroups().size(), std::size(made) + 1);
        });
    EXPECT_EQ(m_log.CountContaining("E Failed to create GeometryGroup with ClassName = Library::CColor"), 1u);
    EXPECT_EQ(m_log.CountContaining("E Failed to create GeometryGroup with ClassName = nullptr"), 1u);
}

TEST_F(MapViewLayersTest, ASwitchedOffLayerIsNotUpdated)
{
    Frames(2);
    OnEngine([&] { EXPECT_EQ(ProbeLayer().m_nUpdates, 2); });
    OnEngine([&] { View().ToggleGeometryGroup(EGeometryGroup::Traffic, false); });
    Frames(2);
    OnEngine(
        [&]
        {
            EXPECT_EQ(ProbeLayer().m_nUpdates, 2);
            EXPECT_FALSE(View().GetGroupToggler().GetState().at(EGeometryGroup::Traffic).m_bEnabled);
            View().ToggleGeometryGroup(EGeometryGroup::Traffic, true);
        });
    Frames(1);
    OnEngine([&] { EXPECT_EQ(ProbeLayer().m_nUpdates, 3); });
}

// Frame by frame the tracked layer's resources, the states reported and map ready: once per move into the loaded
// state, also when the first data counted is loaded at once; a frame that counts nothing keeps the layer's state
// but does not hold the map back, and frames before any state count as loaded.
TEST_F(MapViewLayersTest, TheDataStateOfTheTrackedLayers)
{
    CDataStates reported;
    OnEngine(
        [&]
        {
            View().AddGeometryGroup(EGeometryGroup::Traffic, true);
            View().m_sigDataStateChanged.connect(&reported, &CDataStates::OnState);
            View().m_sigMapReady.connect(&reported, &CDataStates::OnReady);
            EXPECT_EQ(View().GetDataState(), EDataState::Nothing);
        });
    const std::pair<EGeometryGroup, EDataState> loading{EGeometryGroup::Traffic, EDataState::Loading};
    const std::pair<EGeometryGroup, EDataState> loaded{EGeometryGroup::Traffic, EDataState::Loaded};
    const struct
    {
        uint32_t resources;
        uint32_t pending;
        EDataState view;
        std::vector<std::pair<EGeometryGroup, EDataState>> changes;
        int ready;
    } frames[] = {
        {0, 0, EDataState::Loaded, {}, 0},         {2, 0, EDataState::Loaded, {loaded}, 1},
        {2, 0, EDataState::Loaded, {}, 1},         {0, 0, EDataState::Loaded, {}, 1},
        {3, 2, EDataState::Loading, {loading}, 1}, {0, 0, EDataState::Loaded, {}, 2},
        {3, 0, EDataState::Loaded, {loaded}, 2},   {1, 1, EDataState::Loading, {loading}, 2},
        {1, 0, EDataState::Loaded, {loaded}, 3},
    };
    int number = 0;
    for (const auto& frame : frames)
    {
        SCOPED_TRACE(number++);
        OnEngine(
            [&]
            {
                ProbeLayer().m_nResources = frame.resources;
                ProbeLayer().m_nPending = frame.pending;
            });
        reported.changes.clear();
        Frames(1);
        OnEngine([&] { EXPECT_EQ(View().GetDataState(), frame.view); });
        EXPECT_EQ(reported.changes, frame.changes);
        EXPECT_EQ(reported.ready, frame.ready);
    }
    OnEngine([&] { reported.disconnect_all(); });
}

// A tap finds the labels the last frame placed under it, then the map position there; a label of an older frame is
// gone.
TEST_F(MapViewLayersTest, ATapFindsTheLabelsUnderItThenTheMapPosition)
{
    OnEngine(
        [&]
        {
            ASSERT_NE(View().CreateGeometryGroupByClass(&MapTest::CLabelProbe::m_ClassInfo), nullptr);
            View().GetViewCamera().SetPosition(MapTest::kMonaco, {});
            View().GetViewCamera().SetDistance(2000.0f, {});
        });
    Frames(2);
    OnEngine(
        [&]
        {
            const std::vector<Map::CScreenLabel> onLabel = View().ObjectsAtPoint(Library::Point2i(120, 90));
            ASSERT_EQ(onLabel.size(), 2u);
            EXPECT_EQ(onLabel[0].GetType(), Map::ELabelType::LtMapMarker);
            EXPECT_EQ(onLabel[0].GetViewSelection(), 7u);
            EXPECT_EQ(onLabel[1].GetType(), Map::ELabelType::LtMapPosition);
            EXPECT_EQ(onLabel[1].GetPosition(), View().ScreenToGeo(Library::Point2i(120, 90)).l());
            const std::vector<Map::CScreenLabel> beside = View().ObjectsAtPoint(Library::Point2i(10, 10));
            ASSERT_EQ(beside.size(), 1u);
            EXPECT_EQ(beside[0].GetType(), Map::ELabelType::LtMapPosition);
            View().GetGroups().back()->m_bEnabled = false;
        });
    Frames(1);
    OnEngine([&] { EXPECT_EQ(View().ObjectsAtPoint(Library::Point2i(120, 90)).size(), 1u); });
}

// The level of detail of the camera distance, by the shipped skin's upper distances (10, 200, 1000 and 99999
// thousand scene units); the globe from the first level on.
TEST_F(MapViewLayersTest, TheLevelOfDetailOfTheCameraDistance)
{
    const struct
    {
        float distance;
        int lod;
    } cases[] = {{500.0f, 0},    {10000.0f, 0},   {10100.0f, 1},   {200000.0f, 1},
                 {200500.0f, 2}, {1000000.0f, 2}, {1000500.0f, 3}, {12000000.0f, 3}};
    OnEngine([&] {
        EXPECT_EQ(View().GetMapLoadStatus(), 0.0f) << "before the first frame";
        // The roads' tiles of a coming level would hold the switch until they load; the choice alone is tested here.
        View().ToggleGeometryGroup(EGeometryGroup::Roads, false);
    });
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.distance);
        OnEngine([&] { View().GetViewCamera().SetDistance(c.distance, Map::AnimationProperties{}); });
        Frames(1);
        OnEngine(
            [&]
            {
                EXPECT_EQ(View().GetLod(), c.lod);
                EXPECT_EQ(View().GetPreferredLod(), c.lod);
                EXPECT_EQ(&View().GetCamera(), c.lod == 0
                                                   ? static_cast<const Renderer::CCamera*>(&View().GetFlatCamera())
                                                   : &View().GetGlobeCamera());
            });
    }
}
}  // namespace
// A tap converts to the map position under it whether the terrain layer draws or not: the conversion meets the
// view's heights, not the layer, in a tilted view as in one looking down.
TEST_F(MapViewLayersTest, AScreenPointConvertsWithoutTheTerrainLayer)
{
    std::vector<Library::DOUBLEPOSITION> converted;
    for (const bool terrain : {true, false})
    {
        if (terrain)
            ShowOnly({Map::EGeometryGroup::Terrain, Map::EGeometryGroup::Roads});
        else
            ShowOnly({Map::EGeometryGroup::Roads});
        OnEngine(
            [&]
            {
                View().GetViewCamera().SetPosition(Library::DOUBLEPOSITION(742600.0, 4374500.0), {});
                View().GetViewCamera().SetDistance(800.0f, {});
                View().GetViewCamera().SetTilt(-0.7f, {});
            });
        Frames(4);
        OnEngine([&] { converted.push_back(View().ScreenToGeo(Library::Point2i(100, 60))); });
    }
    ASSERT_FALSE(Map::IsNoPosition(converted[1]));
    EXPECT_NEAR(converted[1].lX, converted[0].lX, 0.5);
    EXPECT_NEAR(converted[1].lY, converted[0].lY, 0.5);
}
