#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Support/GL/GLContext.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "PAL/Graphics/GL/CLowGL.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace MorvaTest
{
// What an engine context starts to draw into the view: the renderer and its engine, nothing else.
Context::EngineOptions GraphicsEngineOptions(CMemoryHostView& view);

// The graphics part of an engine over fresh roots, started and stopped through its context: the renderer on Mesa's
// real context, drawing into a view in memory, and the engine that draws frames over it, on the engine thread. The
// test's GL work runs there (OnEngine), so that the managers it makes join the global manager as the engine's own do;
// the engine's stop deletes them while the renderer still lives, then the renderer. The font layer is left to the
// binary, which opens it once for all its tests.
//
//   class GLThingTest : public MorvaTest::GraphicsEngineTest {};
//   TEST_F(GLThingTest, ...) { OnEngine([&] { ... Renderer() ... }); }
class GraphicsEngineTest : public testing::Test
{
protected:
    // Starts the engine on the view at its size then; fails the test without a GL context.
    void SetUp() override;
    void TearDown() override;

    // Runs the work on the engine thread and returns once it ran.
    void OnEngine(const std::function<void()>& work) const;
    Renderer::CRenderer& Renderer() { return *Renderer::CRenderer::ms_pRenderer; }
    bool IsES3() const { return CLowGL::m_iVersionMajor >= 3; }

    ScopedMorvaRoots m_Roots;
    CMemoryHostView m_View{64, 64};
    std::optional<Context::CEngineContext> m_Engine;
};
}  // namespace MorvaTest
