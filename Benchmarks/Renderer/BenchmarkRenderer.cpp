#include "BenchmarkRenderer.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Support/GL/SceneRendererTest.h"

#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/System/CLowThread.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <stdexcept>

BenchmarkRenderer& BenchmarkRenderer::Get()
{
    // Never destroyed: the engines the benchmarks keep for the process draw through it to the end.
    static BenchmarkRenderer* const renderer = new BenchmarkRenderer();
    // Its roots again: a benchmark of its own roots (the terrain's) leaves none behind.
    CMorvaWritable::setupMorvaPaths(
        {.bundle = renderer->roots.Bundle(), .writable = renderer->roots.Writable(), .override = renderer->roots.Override()});
    Library::Filesystem::FileInitialize("res", "app");
    return *renderer;
}

BenchmarkRenderer::BenchmarkRenderer()
{
    // The engine's thread: its managers stamp their holders with the frame counter, not the clock.
    CLowThread::ThreadSetAsMain();
    Root::CRTTI::Init();
    Library::Filesystem::FileInitialize("res", "app");
    MorvaTest::WriteShippedShaders(roots);
    if (!Renderer::CRenderer::Instantiate() || !Renderer::CRenderer::ms_pRenderer->CreateView(&view))
        throw std::runtime_error("no OpenGL ES context on this machine");
}
