#pragma once

#include "Support/GL/GLContext.h"
#include "Support/Roots/ScopedMorvaRoots.h"

// The renderer on Mesa's context that every renderer benchmark draws through, made once for the process: one view
// it presents into (256 by 256 pixels) and one set of roots, whose shader folder holds the project's shaders, so that no benchmark
// takes the renderer's view or roots from another, in whatever order they run.
//
//   BenchmarkRenderer::Get().roots.Folder().WriteFile("bundle/res/shaders/opengl/bench.vsh", source);
struct BenchmarkRenderer
{
    // The renderer, its roots made the file layer's again: each benchmark asks for it before it draws.
    static BenchmarkRenderer& Get();

    MorvaTest::ScopedMorvaRoots roots;
    MorvaTest::CMemoryHostView view{256, 256};

private:
    BenchmarkRenderer();
};
