#pragma once

#include "Support/GL/GLContext.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <string>

namespace MorvaTest
{
// The renderer on Mesa's real context as the engine starts it for drawing scenes: the project's shader files in the
// resources folder of fresh roots, the platform object renderer and the shared geometry-object renderer. Teardown
// deletes the managers (effects, shaders, textures) while the renderer still lives, then the renderer.
class SceneRendererTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    Renderer::CRenderer& Renderer() { return *Renderer::CRenderer::ms_pRenderer; }
    bool IsES3() const { return CLowGL::m_iVersionMajor >= 3; }
    // A shader file of the test's own, beside the project's.
    void WriteShader(const std::string& name, const std::string& text) const;
    // A file below the bundle root (textures, skins).
    void WriteBundleFile(const std::string& name, const std::string& text) const;

    ScopedMorvaRoots m_Roots;
    CMemoryHostView m_View{64, 64};
};
}  // namespace MorvaTest
