// The lane-assist picture's costs beside what they stand on, over a motorway exit of three lanes whose right lane
// the route takes into the ramp, the motorway going on beside it: one junction's mesh made by each generator, with
// the vertices and triangles it emits, beside the floor of emitting that many vertices into an array; and a frame of
// the lane-assist view on a 480 by 320 view (its camera placed after the vehicle, then the engine's frame of its
// group) beside the replay of its draw calls (the engine's frame of the same draw calls under the same camera). The
// loops run on the engine's thread, so the times are the wall's.
#include "Map/Source/Map/Utils/LaneAssist/Old/LaneAssistGeneratorOld.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/LaneAssistGeneratorSimple.h"
#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssist3D.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Support/Lanes/LaneAssistRoads.h"
#include "Support/MapView/MapViewRig.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "PAL/Graphics/GL/CPngHostView.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
constexpr float kFrameSeconds = 1.0f / 30.0f;

//   A=====================B=================C    AB, BC  through|through|through (BC leaves the route)
//                           `.                    the route takes the ramp BD from the right lane
//                              D
std::vector<Navigation::CRouteRoadData> MotorwayExit()
{
    const MorvaTest::LaneAssistRoad ab{1, {{-200, 0}, {100, 0}}, "through:false|through:false|through;right:true"};
    const MorvaTest::LaneAssistRoad bd{2,
                                       {{100, 0}, {130, -30}, {140, -90}, {130, -160}},
                                       "right:true",
                                       0,
                                       /*ramp=*/true};
    const MorvaTest::LaneAssistRoad bc{3, {{100, 0}, {300, 0}}, "through:false|through:false|through:false"};
    return MorvaTest::LaneAssistRoute({ab, bd}, {{1, {bc}}});
}

Map::LaneAssistGeneratorSettings AtTheJunction()
{
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION(100.0, 0.0);
    return settings;
}

template <class Generator> void BM_LaneAssistMesh(benchmark::State& state)
{
    const std::vector<Navigation::CRouteRoadData> roads = MotorwayExit();
    const Map::LaneAssistGeneratorSettings settings = AtTheJunction();
    Generator generator;
    size_t vertices = 0;
    size_t indices = 0;
    for (auto _ : state)
    {
        const std::unique_ptr<Map::CLaneAssistObject> picture = generator.Generate(settings, roads);
        if (picture == nullptr)
            throw std::runtime_error("the junction gives no picture");
        Renderer::CVB_P3T2& buffer = picture->GetBuffer();
        vertices = buffer.GetDataStreamSafe(false, false, 0)->GetData().size();
        indices = buffer.GetIndicesStream()->GetData().size();
        benchmark::DoNotOptimize(picture.get());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["triangles"] = static_cast<double>(indices / 3);
    state.counters["vertices/s"] =
        benchmark::Counter(static_cast<double>(vertices), benchmark::Counter::kIsIterationInvariantRate);
}

// The floor under a generator: as many vertices as the simple generator emits at the junction, written into an
// array one by one.
void BM_LaneAssistVertexFloor(benchmark::State& state)
{
    const std::unique_ptr<Map::CLaneAssistObject> picture =
        Map::LaneAssistGeneratorSimple().Generate(AtTheJunction(), MotorwayExit());
    const size_t count = picture->GetBuffer().GetDataStreamSafe(false, false, 0)->GetData().size();
    std::vector<Map::CLaneAssistObject::Vertex> vertices;
    for (auto _ : state)
    {
        vertices.clear();
        for (size_t i = 0; i < count; ++i)
            vertices.emplace_back(Library::Point3(static_cast<float>(i), 0.0f, 1.0f), Library::Point2(0.5f, 0.5f));
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(count);
    state.counters["vertices/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

// A lane-assist view of the simple generator showing the junction, the vehicle on the motorway before it: the
// engine made through its context (position and the renderer on Mesa's context) with the project's shaders and lane
// texture, the view made on the engine's thread.
class LaneAssistScene
{
public:
    LaneAssistScene()
    {
        Library::Filesystem::FileInitialize("res", "app");
        MorvaTest::WriteShippedMapResources(m_roots);
        m_pEngine = std::make_unique<Context::CEngineContext>(Context::EngineOptions{
            .modules = {Context::EModule::Position, Context::EModule::Renderer}, .renderer = {.view = &m_host}});
        m_pEngine->OnEngine(
            [&]
            {
                m_pEngine->Position().SetPositionDataSource(m_pSource);
                m_pEngine->Position().StartUpdating();
            });
        m_pSource->UpdateLocation(
            Position::CLocation(Library::DOUBLEPOSITION(40.0, 0.0), units::length::meter_t(0),
                                units::length::meter_t(5), Library::Heading(90.0f), Library::SpeedT<double>(25.0),
                                Library::Timestamp::Runtime_t::Now(), Library::Timestamp::MorvaUtc_t::Now()));
        // The fix reaches the position module on the engine's thread.
        bool located = false;
        for (int attempt = 0; attempt < 400 && !located; ++attempt)
        {
            m_pEngine->OnEngine([&] { located = m_pEngine->Position().GetLocation().SnappedOrRaw().IsValid(); });
            if (!located)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!located)
            throw std::runtime_error("the vehicle's fix did not arrive");
        m_pEngine->OnEngine(
            [&]
            {
                m_pView = std::make_shared<Map::CLaneAssist3D>(Map::LatSimple, m_pEngine->RenderEngine(),
                                                               m_pEngine->Position(), m_Navigation);
                m_pView->SetRoads(MotorwayExit(), /*force=*/true);
            });
        if (!m_pView->GeometryValid())
            throw std::runtime_error("the view shows no picture");
    }
    ~LaneAssistScene()
    {
        m_pEngine->OnEngine(
            [&]
            {
                m_pView.reset();
                m_pEngine->Position().StopUpdating();
            });
        m_pEngine.reset();
        Library::Filesystem::FileInitialize("", "");
    }
    LaneAssistScene(const LaneAssistScene&) = delete;
    LaneAssistScene& operator=(const LaneAssistScene&) = delete;

    void OnEngine(const std::function<void()>& work) const { m_pEngine->OnEngine(work); }
    Renderer::CEngine& Engine() const { return m_pEngine->RenderEngine(); }
    Map::CLaneAssist3D& View() const { return *m_pView; }

private:
    MorvaTest::ScopedMorvaRoots m_roots;
    PAL::Graphics::CPngHostView m_host{"", 480, 320};
    std::unique_ptr<Context::CEngineContext> m_pEngine;
    std::shared_ptr<Position::CPositionDataSourceCustom> m_pSource =
        std::make_shared<Position::CPositionDataSourceCustom>();
    Navigation::INavigationSignals m_Navigation;
    std::shared_ptr<Map::CLaneAssist3D> m_pView;
};

void BM_LaneAssistFrame(benchmark::State& state)
{
    const LaneAssistScene scene;
    scene.OnEngine(
        [&]
        {
            for (auto _ : state)
            {
                scene.Engine().StartFrame({}, nullptr);
                scene.View().Update(kFrameSeconds);
                scene.Engine().FinishFrame(nullptr);
            }
        });
    state.counters["draw calls"] = static_cast<double>(scene.View().GetDrawCalls().size());
}

void BM_LaneAssistDrawCallsReplay(benchmark::State& state)
{
    const LaneAssistScene scene;
    scene.OnEngine(
        [&]
        {
            // The camera where the view's frame places it.
            scene.View().SetCamera();
            const Renderer::CCamera camera = scene.View().Camera();
            std::vector<std::unique_ptr<Renderer::CGeometryGroup>> groups;
            groups.push_back(std::make_unique<Map::CLaneAssistGroup>(scene.View()));
            for (auto _ : state)
            {
                scene.Engine().StartFrame({}, nullptr);
                scene.Engine().Update(kFrameSeconds, camera, groups);
                scene.Engine().FinishFrame(nullptr);
            }
        });
    state.counters["draw calls"] = static_cast<double>(scene.View().GetDrawCalls().size());
}

BENCHMARK_TEMPLATE(BM_LaneAssistMesh, Map::LaneAssistGeneratorOld)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LaneAssistMesh, Map::LaneAssistGeneratorSimple)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaneAssistVertexFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaneAssistFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaneAssistDrawCallsReplay)->UseRealTime()->Unit(benchmark::kMicrosecond);
}  // namespace
