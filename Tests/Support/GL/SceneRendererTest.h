#pragma once

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Resources/Effects/CUniformValue.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Support/GL/GraphicsEngineTest.h"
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
// The project's shader files, as the build ships them, written below the bundle root of the roots.
void WriteShippedShaders(const ScopedMorvaRoots& roots);

// The graphics part of an engine as it draws scenes, with the project's shader files in the resources folder of its
// roots; the engine's object renderers draw. Every GL call runs on the engine thread (OnEngine).
class SceneRendererTest : public GraphicsEngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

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
};
}  // namespace MorvaTest
