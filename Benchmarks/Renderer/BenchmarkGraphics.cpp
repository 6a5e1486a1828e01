/*
 * Starts the engine once the file layer and shaders are set up, and stops it first.
 */
#include "BenchmarkGraphics.h"

#include "Support/GL/GraphicsEngineTest.h"
#include "Support/GL/SceneRendererTest.h"

#include "Root/Source/FileSystem/Filesystem.h"

BenchmarkGraphics::BenchmarkGraphics()
{
    Library::Filesystem::FileInitialize("res", "app");
    MorvaTest::WriteShippedShaders(m_roots);
    m_engine.emplace(MorvaTest::GraphicsEngineOptions(m_view));
}

BenchmarkGraphics::~BenchmarkGraphics()
{
    // Without this the engine would outlive the call below, since members are destroyed after the
    // body.
    m_engine.reset();
    Library::Filesystem::FileInitialize("", "");
}
