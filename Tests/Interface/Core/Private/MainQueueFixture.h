#pragma once

#include "Core/Private/CUIThreadDispatcher.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace InterfaceTest
{
// The platform's UI-thread dispatcher provided for each test, and the main queue run as the application's run loop
// runs it, with a deadline so that a test fails instead of hanging; what is still queued at the end runs then.
class MainQueueFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dispatcher = std::make_shared<Morva::CUIThreadDispatcher>();
        Morva::UIThreadDispatcherServiceLocator::Provide(m_dispatcher);
        m_dispatcher->Init();
    }
    void TearDown() override
    {
        Morva::UIThreadDispatcherServiceLocator::Provide(nullptr);
        m_dispatcher.reset();
        RunMainQueue();
    }

    // False when the time ran out before done() held.
    static bool RunMainQueueUntil(const std::function<bool()>& done,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        return Dispatch::RunMainQueueUntil(done, timeout);
    }
    // Runs what is queued now, and what that queues.
    static void RunMainQueue() { Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0)); }

    std::shared_ptr<Morva::CUIThreadDispatcher> m_dispatcher;
};
}  // namespace InterfaceTest
