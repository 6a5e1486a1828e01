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
// The platform's UI-thread dispatcher provided while it lives; at its end what is still queued for the main thread
// runs.
class ProvidedUIThreadDispatcher
{
public:
    ProvidedUIThreadDispatcher() : m_dispatcher(std::make_shared<Morva::CUIThreadDispatcher>())
    {
        Morva::UIThreadDispatcherServiceLocator::Provide(m_dispatcher);
        m_dispatcher->Init();
    }
    ~ProvidedUIThreadDispatcher()
    {
        Morva::UIThreadDispatcherServiceLocator::Provide(nullptr);
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    }
    ProvidedUIThreadDispatcher(const ProvidedUIThreadDispatcher&) = delete;
    ProvidedUIThreadDispatcher& operator=(const ProvidedUIThreadDispatcher&) = delete;

    Morva::CUIThreadDispatcher& operator*() const { return *m_dispatcher; }
    Morva::CUIThreadDispatcher* operator->() const { return m_dispatcher.get(); }
    const std::shared_ptr<Morva::CUIThreadDispatcher>& Shared() const { return m_dispatcher; }

private:
    const std::shared_ptr<Morva::CUIThreadDispatcher> m_dispatcher;
};

// The dispatcher provided for each test, and the main queue run as the application's run loop runs it, with a
// deadline so that a test fails instead of hanging.
class MainQueueFixture : public testing::Test
{
protected:
    // False when the time ran out before done() held.
    static bool RunMainQueueUntil(const std::function<bool()>& done,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        return Dispatch::RunMainQueueUntil(done, timeout);
    }
    // Runs what is queued now, and what that queues.
    static void RunMainQueue() { Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0)); }

    ProvidedUIThreadDispatcher m_dispatcher;
};
}  // namespace InterfaceTest
