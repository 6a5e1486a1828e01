#pragma once

#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Objects/CGeometryGroup.h"

#include "Support/GL/SceneRendererTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace RendererTest
{
// A group of the tests: its camera, its objects listed every update, and a record of what the engine called.
class CProbeGroup : public Renderer::CGeometryGroup
{
public:
    explicit CProbeGroup(std::string name, std::vector<std::string>* calls = nullptr)
        : m_strName(std::move(name)), m_pCalls(calls)
    {
    }
    const Renderer::CCamera& GetCamera() const override { return m_Camera; }
    void PrepareData() override { Record("prepare"); }
    void Update(float frameTime) override;
    void Processed() override { Record("processed"); }

    Renderer::CCamera m_Camera;
    std::vector<Renderer::CGeometryObject*> m_vecListed;
    // Called by every update, after the objects are listed.
    std::function<void()> m_fnOnUpdate;

private:
    void Record(const char* what);

    std::string m_strName;
    std::vector<std::string>* m_pCalls;
};

// The engine on Mesa's context with the project's shaders, drawing into a 96 x 64 view: frames run as a window runs
// them, on the engine thread, the last presented picture returned.
class EngineFixture : public MorvaTest::SceneRendererTest
{
protected:
    EngineFixture();
    void TearDown() override;

    Renderer::CEngine& Engine() { return *Renderer::CEngine::ms_pEngine; }
    // One frame of the groups seen by the camera; the picture presented, or an empty one when none was.
    MorvaTest::CPicture Frame(const Renderer::CCamera& camera, float frameSeconds = 1.0f / 30.0f,
                              const Library::TMargin<float>& margin = {}, Renderer::CGui* gui = nullptr);
    // Squares of ten units in the XY plane at the points, each of a colour, in the group, with an effect of
    // vertex colours.
    void AddSquares(CProbeGroup& group, const std::vector<Library::Point3>& centres, const std::vector<uint32_t>& colours);

    std::vector<std::unique_ptr<Renderer::CGeometryGroup>> m_vecGroups;
    std::vector<std::unique_ptr<Renderer::CGeometryObject>> m_vecObjects;
};
}  // namespace RendererTest
