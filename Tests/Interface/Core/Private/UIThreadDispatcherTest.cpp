#include "Core/Private/HasUIThreadDispatch.h"

#include "Support/Interface/MainQueueFixture.h"
#include "Support/Threads/ResultWithin.h"
#include "Support/Threads/WaitUntil.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

class UIThreadDispatcherTest : public InterfaceTest::MainQueueFixture
{
};

// What happened, in order, from any thread.
class CEvents
{
public:
    void Add(const std::string& event)
    {
        std::lock_guard lock(m_mutex);
        m_events.push_back(event);
    }
    Strings All()
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    bool Has(const std::string& event)
    {
        const Strings events = All();
        return std::find(events.begin(), events.end(), event) != events.end();
    }

private:
    std::mutex m_mutex;
    Strings m_events;
};

class CSender : public Morva::HasUIThreadDispatch
{
};

// Queued from the main thread, a delivery runs after the call that queued it has returned, later on the main
// thread; plain deliveries from another thread run there in the order they were queued, mixed with the sender's.
TEST_F(UIThreadDispatcherTest, DeliveriesRunLaterOnTheMainThreadInTheirOrder)
{
    CEvents events;
    CSender sender;
    m_dispatcher->Dispatch([&] { events.Add(Dispatch::IsMainThread() ? "main 1" : "elsewhere"); });
    events.Add("returned");
    std::thread engine(
        [&]
        {
            sender.Dispatch([&] { events.Add(Dispatch::IsMainThread() ? "sender 2" : "elsewhere"); });
            m_dispatcher->Dispatch([&] { events.Add(Dispatch::IsMainThread() ? "main 3" : "elsewhere"); });
        });
    engine.join();
    ASSERT_TRUE(RunMainQueueUntil([&] { return events.All().size() == 4; }));
    EXPECT_EQ(events.All(), (Strings{"returned", "main 1", "sender 2", "main 3"}));
}

// A cancellable delivery is dropped when its sender was destroyed before its turn, when the dispatcher that queued it
// was replaced or dropped since, and when a new sender took the destroyed one's address meanwhile; a plain delivery
// queued then still runs.
TEST_F(UIThreadDispatcherTest, ACancellableDeliveryOfAGoneSenderOrDispatcherIsDropped)
{
    struct Case
    {
        const char* name;
        std::function<void(std::unique_ptr<CSender>& sender)> meanwhile;
    };
    const Case cases[] = {
        {"sender destroyed", [](std::unique_ptr<CSender>& sender) { sender.reset(); }},
        {"dispatcher replaced",
         [](std::unique_ptr<CSender>&)
         { Morva::UIThreadDispatcherServiceLocator::Provide(std::make_shared<Morva::CUIThreadDispatcher>()); }},
        {"dispatcher dropped", [](std::unique_ptr<CSender>&) { Morva::UIThreadDispatcherServiceLocator::Provide(nullptr); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto dispatcher = std::make_shared<Morva::CUIThreadDispatcher>();
        Morva::UIThreadDispatcherServiceLocator::Provide(dispatcher);
        CEvents events;
        auto sender = std::make_unique<CSender>();
        sender->Dispatch([&] { events.Add("cancellable"); });
        c.meanwhile(sender);
        dispatcher->Dispatch([&] { events.Add("plain"); });
        ASSERT_TRUE(RunMainQueueUntil([&] { return events.Has("plain"); }));
        EXPECT_EQ(events.All(), Strings{"plain"});
    }

    SCOPED_TRACE("a new sender at the address");
    Morva::UIThreadDispatcherServiceLocator::Provide(m_dispatcher.Shared());
    CEvents events;
    alignas(CSender) unsigned char place[sizeof(CSender)];
    auto* const first = new (place) CSender;
    first->Dispatch([&] { events.Add("the first's"); });
    first->~CSender();
    auto* const second = new (place) CSender;
    second->Dispatch([&] { events.Add("the second's"); });
    ASSERT_TRUE(RunMainQueueUntil([&] { return events.Has("the second's"); }));
    EXPECT_EQ(events.All(), Strings{"the second's"});
    second->~CSender();
}

// Destroying a sender on another thread while its delivery runs on the main thread waits for the delivery, and a
// second delivery queued meanwhile never runs; a watchdog fails the test instead of letting it hang.
TEST_F(UIThreadDispatcherTest, DestroyingASenderWaitsForItsRunningDelivery)
{
    auto events = std::make_shared<CEvents>();
    auto* const sender = new CSender;
    std::atomic<bool> destroying{false};
    std::atomic<bool> destroyed{false};
    std::thread engine;
    sender->Dispatch(
        [&, events]
        {
            events->Add("delivery starts");
            engine = std::thread(
                [&, events]
                {
                    sender->Dispatch([events] { events->Add("second delivery"); });
                    destroying = true;
                    delete sender;
                    destroyed = true;
                    events->Add("destroyed");
                });
            ASSERT_TRUE(WaitUntil([&] { return destroying.load(); }));
            // Given the time to finish, the destruction does not, while this delivery runs.
            EXPECT_FALSE(WaitUntil([&] { return destroyed.load(); }, 100ms));
            events->Add("delivery ends");
        });
    ASSERT_TRUE(RunMainQueueUntil([&] { return events->Has("delivery ends"); }));
    ASSERT_TRUE(MorvaTest::ResultWithin(20s, [&] { engine.join(); return true; }).has_value())
        << "the destruction never returned";
    RunMainQueue();
    EXPECT_EQ(events->All(), (Strings{"delivery starts", "delivery ends", "destroyed"}));
}

// A sender destroyed by its own delivery does not wait for itself; a delivery that throws leaves its sender free to
// be destroyed.
TEST_F(UIThreadDispatcherTest, ASenderGoesFromInsideItsDeliveryOrAfterOneThatThrew)
{
    CEvents events;
    auto* const selfDestroyed = new CSender;
    selfDestroyed->Dispatch(
        [&]
        {
            delete selfDestroyed;
            events.Add("destroyed inside");
        });
    ASSERT_TRUE(RunMainQueueUntil([&] { return events.Has("destroyed inside"); }, 20s))
        << "the destruction waited for its own delivery";

    auto* const thrower = new CSender;
    thrower->Dispatch([] { throw std::runtime_error("thrown by the delivery"); });
    EXPECT_THROW(RunMainQueueUntil([] { return false; }, 0ms), std::runtime_error);
    EXPECT_TRUE(MorvaTest::ResultWithin(20s, [thrower] { delete thrower; return true; }).has_value())
        << "the sender's lock stayed held after its delivery threw";
}

// Without a dispatcher a sender cannot be made, and a dispatch through one made before goes nowhere.
TEST_F(UIThreadDispatcherTest, WithoutADispatcherNothingIsQueued)
{
    CSender sender;
    Morva::UIThreadDispatcherServiceLocator::Provide(nullptr);
    EXPECT_THROW(CSender(), std::logic_error);
    bool ran = false;
    sender.Dispatch([&] { ran = true; });
    RunMainQueue();
    EXPECT_FALSE(ran);
}
}  // namespace
