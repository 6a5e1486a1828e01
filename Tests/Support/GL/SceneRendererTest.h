#pragma once

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Resources/Effects/CUniformValue.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Support/GL/GLContext.h"
#include "Support/Pictures/Picture.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Library
{
class CEffect;
}  // namespace Library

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
    // What the drawing leaves in a target of the view's size with a colour and a 16-bit depth buffer, cleared to
    // the colour (packed, red lowest) first; the viewport is the whole target.
    CPicture DrawOffscreen(uint32_t clearColour, const std::function<void()>& draw);
    // The camera looking from the eye (local coordinates) with the rotation (radians), 45 degrees over the view,
    // clipping from 1 to 200.
    Renderer::CCamera Camera(const Library::Point3& eye, const Library::Point3& rotation) const;
    // An effect of the manager made from the shader files, loaded on first use.
    static Library::ResPtr<Library::CEffect> Effect(const char* name, const char* vertex, const char* pixel,
                                                    const char* defines,
                                                    std::vector<Library::CUniformValue> uniforms = {},
                                                    uint32_t flags = 0);

    ScopedMorvaRoots m_Roots;
    CMemoryHostView m_View{64, 64};
};
}  // namespace MorvaTest
