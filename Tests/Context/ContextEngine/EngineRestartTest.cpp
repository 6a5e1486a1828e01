#include "Context/Source/ContextEngine/CEngineContext.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/Resources/CGlobalManager.h"
#include "Routing/Support/PictureRouting.h"
#include "Context/ContextEngine/EngineSteps.h"
#include "Support/GL/GLContext.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Threads/ThreadNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Context::CEngineContext;
using Context::EModule;

// Every module the engine has, over a map of its own, the renderer drawing into a view in memory.
class EngineRestartTest : public RoutingTest::PictureRouting
{
protected:
    EngineRestartTest()
        : PictureRouting(
              {.modules = {EModule::Search, EModule::Traffic, EModule::Routing, EModule::Position, EModule::Navigation,
                           EModule::Audio, EModule::Resources, EModule::Graphics, EModule::Renderer},
               .renderer = {.view = &m_view}})
    {
    }

    MorvaTest::CMemoryHostView m_view{32, 32};
};

// A whole engine started and stopped ten times in one process, a map loaded and a frame drawn each time: each stop
// in the engine's shutdown order, the renderer and every resource manager gone, and none of the engine's threads
// left running once it has stopped (under the sanitizer, nothing of it leaked either, at the process's end).
TEST_F(EngineRestartTest, AWholeEngineStartsAndStopsTenTimesInItsShutdownOrder)
{
    LoadPicture("A-------B");
    const std::vector<Library::CIso> maps = m_engine->Maps().GetLoadedMaps();
    ASSERT_FALSE(maps.empty());
    m_manager.reset();
    m_engine.reset();
    const std::vector<std::string> threads = MorvaTest::ThreadNames();
    const size_t managers = Library::CGlobalManager::ref().GetResourceManagers().size();
    for (int run = 0; run < 10; ++run)
    {
        SCOPED_TRACE(run);
        CLogCapture log;
        {
            CEngineContext engine(m_options);
            ASSERT_TRUE(engine.Maps().LoadMaps(maps));
            const size_t presented = m_view.m_vecFrames.size();
            engine.OnEngine(
                [&]
                {
                    Renderer::CEngine& frame = engine.RenderEngine();
                    frame.StartFrame({}, nullptr);
                    frame.Update(1.0f / 30.0f, Renderer::CCamera(), {});
                    frame.FinishFrame(nullptr);
                });
            EXPECT_EQ(m_view.m_vecFrames.size(), presented + 1);
        }
        EXPECT_EQ(ContextTest::EngineSteps(log, "stop"),
                  (std::vector<std::string>{"renderer", "traffic", "position", "search", "routing", "navigation",
                                            "audio", "resource timer", "graphics", "maps", "registered singletons"}));
        EXPECT_EQ(Renderer::CRenderer::ms_pRenderer, nullptr);
        EXPECT_EQ(Renderer::CEngine::ms_pEngine, nullptr);
        EXPECT_EQ(Library::CGlobalManager::ref().GetResourceManagers().size(), managers);
        EXPECT_EQ(MorvaTest::ThreadNames(), threads);
    }
}
}  // namespace
