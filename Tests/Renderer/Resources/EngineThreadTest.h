#pragma once

#include "Renderer/Source/Resources/CGlobalManager.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "PAL/Graphics/GL/CLowGL.h"

#include <gtest/gtest.h>

#include <functional>

namespace RendererTest
{
// An engine of its core alone (dispatcher, timer, pools and maps), for work that must run on the engine thread: the
// resource managers made there belong to the global manager, and those that load on a pool take the engine's.
class EngineThread
{
public:
    EngineThread() : m_engine(Context::EngineOptions{.modules = {}}) {}

    // Runs the work on the engine thread and returns once it ran.
    void OnEngine(const std::function<void()>& work) const { m_engine.OnEngine(work); }
    Library::LFThreadPool& Pool() const { return m_engine.CommonPool(); }

private:
    Context::CEngineContext m_engine;
};

// Tests whose managers belong to the global manager: they make them and run on the engine thread (OnEngine), frames
// are counted from 100, and the global limits come back as they were.
class EngineThreadTest : public testing::Test
{
protected:
    EngineThreadTest()
    {
        OnEngine(
            [this]
            {
                m_savedLimits = Library::CGlobalManager::ref().GetLimits();
                CLowGL::m_dwCurrentFrame = 100;
            });
    }
    ~EngineThreadTest() override
    {
        OnEngine(
            [this]
            {
                Library::CGlobalManager::ref().GetLimits() = m_savedLimits;
                CLowGL::m_dwCurrentFrame = 0;
            });
    }

    void OnEngine(const std::function<void()>& work) const { m_engine.OnEngine(work); }
    static void NextFrames(uint32_t count) { CLowGL::m_dwCurrentFrame += count; }

private:
    const EngineThread m_engine;
    Library::CResourceManagers::CLimits m_savedLimits;
};
}  // namespace RendererTest
