#pragma once

#include "GLCallTimes.h"
#include "MonacoMapView.h"

#include "Support/MapView/FrameTextsRecorder.h"

#include "Renderer/Source/3D/Engine/CEngine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

// A frame of a map view beside the renderer's replay of the draw calls of a frame under the same camera (the layers'
// geometry in their passes, and the texts and images they handed to the string collector): what the view and its
// layers add to the engine's drawing of their draw calls. The loops run on the engine's thread.
//
//   FrameReplay::Frames(state, map);              // the view's frames
//   FrameReplay::ReplayDrawCalls(state, map);     // its last frame's draw calls alone
namespace FrameReplay
{
inline constexpr float kFrameSeconds = 1.0f / 30.0f;

// Replays a layer's draw calls of its last frame, in its passes, under the camera of that frame. The engine empties
// a group's draw list before each pass and draws what its update appends, so the update appends them again.
class ReplayGroup : public Renderer::CGeometryGroup
{
public:
    ReplayGroup(const Renderer::CGeometryGroup& layer, const Renderer::CCamera& camera)
        : m_vecRecorded(layer.m_vecObjects), m_Camera(camera)
    {
        m_GroupRenderPasses = layer.m_GroupRenderPasses;
    }

    void Update(float /*frameTime*/) override { m_vecObjects = m_vecRecorded; }
    const Renderer::CCamera& GetCamera() const override { return m_Camera; }

private:
    const std::vector<Renderer::GeometryDrawCall> m_vecRecorded;
    Renderer::CCamera m_Camera;
};

// Hands a frame's recorded texts and images to the string collector again, under the camera of that frame.
class ReplayTextsGroup : public Renderer::CGeometryGroup
{
public:
    ReplayTextsGroup(std::vector<Renderer::CTextImage> texts, const Renderer::CCamera& camera)
        : m_vecTexts(std::move(texts)), m_Camera(camera)
    {
    }

    void Update(float /*frameTime*/) override { MorvaTest::CollectTexts(m_vecTexts); }
    const Renderer::CCamera& GetCamera() const override { return m_Camera; }

private:
    std::vector<Renderer::CTextImage> m_vecTexts;
    Renderer::CCamera m_Camera;
};

// Runs the state's frames on the calling thread (the engine's), and reports per frame the thread's own CPU apart from
// its CPU inside GL calls, in milliseconds: "engine_ms" and "in_gl_ms".
template <class Frame> void MeasuredFrames(benchmark::State& state, const Frame& frame)
{
    const GLCallTimes gl;
    const int64_t threadBefore = ThreadCpuNanoseconds();
    const int64_t insideBefore = gl.InsideNanoseconds();
    for (auto _ : state)
        frame();
    const auto insideGL = static_cast<double>(gl.InsideNanoseconds() - insideBefore);
    const auto own = static_cast<double>(ThreadCpuNanoseconds() - threadBefore) - insideGL;
    state.counters["engine_ms"] = benchmark::Counter(own / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["in_gl_ms"] = benchmark::Counter(insideGL / 1e6, benchmark::Counter::kAvgIterations);
}

inline void Frames(benchmark::State& state, const MonacoMapView& map)
{
    map.OnEngine([&] { MeasuredFrames(state, [&] { map.Window().Update(kFrameSeconds); }); });
}

inline void ReplayDrawCalls(benchmark::State& state, const MonacoMapView& map)
{
    map.OnEngine(
        [&]
        {
            // One more frame, its texts recorded by a layer made after all the others.
            auto& recorder = static_cast<MorvaTest::CFrameTextsRecorder&>(
                *map.View().CreateGeometryGroupByClass(&MorvaTest::CFrameTextsRecorder::m_ClassInfo));
            recorder.Arm();
            map.Window().Update(kFrameSeconds);
            Renderer::CEngine& engine = *Renderer::CEngine::ms_pEngine;
            const Renderer::CCamera camera = map.View().GetCamera();
            std::vector<std::unique_ptr<Renderer::CGeometryGroup>> groups;
            for (const auto& layer : map.View().GetGroups())
                if (!layer->m_vecObjects.empty())
                    groups.push_back(std::make_unique<ReplayGroup>(*layer, camera));
            groups.push_back(std::make_unique<ReplayTextsGroup>(recorder.Texts(), camera));
            MeasuredFrames(state,
                           [&]
                           {
                               engine.StartFrame({}, nullptr);
                               engine.Update(kFrameSeconds, camera, groups);
                               engine.FinishFrame(nullptr);
                           });
        });
}
}  // namespace FrameReplay
