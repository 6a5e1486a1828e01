/*
 * Starts an engine context with the renderer module alone over the test's view, passes work to its
 * engine thread and destroys it in TearDown; an exception at the start fails the test.
 */
#include "Support/GL/GraphicsEngineTest.h"

#include <exception>

namespace MorvaTest
{
Context::EngineOptions GraphicsEngineOptions(CMemoryHostView& view)
{
    return {.modules = {Context::EModule::Renderer}, .renderer = {.view = &view}};
}

void GraphicsEngineTest::SetUp()
{
    try
    {
        m_Engine.emplace(GraphicsEngineOptions(m_View));
    }
    catch (const std::exception& error)
    {
        FAIL() << error.what();
    }
}

void GraphicsEngineTest::TearDown()
{
    m_Engine.reset();
}

void GraphicsEngineTest::OnEngine(const std::function<void()>& work) const
{
    m_Engine->OnEngine(work);
}
}  // namespace MorvaTest
