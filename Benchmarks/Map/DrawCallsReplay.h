#pragma once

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

// Replays a layer's draw calls of its last frame, in its passes, under the camera of that frame.
class ReplayGroup : public Renderer::CGeometryGroup
{
public:
    ReplayGroup(const Renderer::CGeometryGroup& layer, const Renderer::CCamera& camera) : m_Camera(camera)
    {
        m_GroupRenderPasses = layer.m_GroupRenderPasses;
        m_vecObjects = layer.m_vecObjects;
    }

    const Renderer::CCamera& GetCamera() const override { return m_Camera; }

private:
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

inline void Frames(benchmark::State& state, const MonacoMapView& map)
{
    map.OnEngine(
        [&]
        {
            for (auto _ : state)
                map.Window().Update(kFrameSeconds);
        });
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
            for (auto _ : state)
            {
                engine.StartFrame({}, nullptr);
                engine.Update(kFrameSeconds, camera, groups);
                engine.FinishFrame(nullptr);
            }
        });
}
}  // namespace FrameReplay
