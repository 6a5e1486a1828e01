#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"

#include "Support/GL/GLContext.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <functional>
#include <optional>

// The graphics part of an engine, started for one run of a renderer benchmark and stopped with it: the renderer and
// its engine on Mesa's context, drawing into a view of 256 by 256 pixels, over roots of their own whose shader folder
// holds the project's shaders. The benchmark's work runs on the engine thread, where the managers it makes join the
// global manager; its loop runs there too, and the benchmark library times the thread that runs the loop.
//
//   const BenchmarkGraphics graphics;
//   graphics.OnEngine([&] { for (auto _ : state) ...; });
class BenchmarkGraphics
{
public:
    static constexpr int kSide = 256;

    // Throws std::runtime_error "no OpenGL ES context on this machine" without one.
    BenchmarkGraphics();
    ~BenchmarkGraphics();
    BenchmarkGraphics(const BenchmarkGraphics&) = delete;
    BenchmarkGraphics& operator=(const BenchmarkGraphics&) = delete;

    // Runs the work on the engine thread and returns once it ran.
    void OnEngine(const std::function<void()>& work) const { m_engine->OnEngine(work); }

    const MorvaTest::ScopedMorvaRoots& Roots() const { return m_roots; }
    MorvaTest::CMemoryHostView& View() { return m_view; }

private:
    MorvaTest::ScopedMorvaRoots m_roots;
    MorvaTest::CMemoryHostView m_view{kSide, kSide};
    std::optional<Context::CEngineContext> m_engine;
};
