#pragma once

#include "Renderer/Source/Resources/CGlobalManager.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/System/CLowThread.h"

#include <gtest/gtest.h>

namespace RendererTest
{
// Tests whose managers belong to the global manager: the test thread is the engine thread, frames are counted from
// 100, and the global limits come back as they were.
class EngineThreadTest : public testing::Test
{
protected:
    // Before the members of the test, so that the managers among them are made on the engine thread.
    EngineThreadTest()
    {
        CLowThread::ThreadSetAsMain();
        m_savedLimits = Library::CGlobalManager::ref().GetLimits();
        CLowGL::m_dwCurrentFrame = 100;
    }
    ~EngineThreadTest() override
    {
        Library::CGlobalManager::ref().GetLimits() = m_savedLimits;
        CLowGL::m_dwCurrentFrame = 0;
        CLowThread::ReleaseMainThread();
    }

    static void NextFrames(uint32_t count) { CLowGL::m_dwCurrentFrame += count; }

public:
    // The same for a plain test.
    struct Scope
    {
        Scope() { CLowThread::ThreadSetAsMain(); }
        ~Scope() { CLowThread::ReleaseMainThread(); }
    };

private:
    Library::CResourceManagers::CLimits m_savedLimits;
};
}  // namespace RendererTest
