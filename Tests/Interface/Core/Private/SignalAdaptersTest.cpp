#include "Core/Private/CSDKSignalReceiver.h"
#include "Core/Private/PermanentSignals.h"
#include "Core/Private/SignalToLambda.h"

#include "Support/Interface/MainQueueFixture.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Calls = std::vector<std::string>;

class SignalAdaptersTest : public InterfaceTest::MainQueueFixture
{
};

// An engine signal emitted twice on another thread: a one-shot receiver forwards the first emission only, to the main
// thread, with a copy of its arguments, and is deleted after its delivery; a permanent one forwards both and lives
// on until its owner deletes it.
TEST_F(SignalAdaptersTest, AOneShotReceiverForwardsTheFirstEmissionAndGoes)
{
    sigslot::signal<const std::string&> engineSignal;
    Calls once;
    Calls permanent;
    // Held by the one-shot receiver's handler: its count tells when the receiver went.
    auto alive = std::make_shared<int>(0);
    auto* const oneShot = new Morva::CSDKSignalReceiver<const std::string&>(
        [&, alive](const std::string& text) { once.push_back(text + (Dispatch::IsMainThread() ? " on main" : "")); },
        /*permanent=*/false);
    auto* const lasting = new Morva::CSDKSignalReceiver<const std::string&>(
        [&](const std::string& text) { permanent.push_back(text); }, /*permanent=*/true);
    engineSignal.connect(oneShot, &Morva::CSDKSignalReceiver<const std::string&>::Slot);
    engineSignal.connect(lasting, &Morva::CSDKSignalReceiver<const std::string&>::Slot);
    std::thread engine(
        [&]
        {
            std::string text = "first";
            engineSignal.emit(text);
            text = "second";
            engineSignal.emit(text);
        });
    engine.join();
    EXPECT_TRUE(once.empty());
    ASSERT_TRUE(RunMainQueueUntil([&] { return permanent.size() == 2; }));
    EXPECT_EQ(once, Calls{"first on main"});
    EXPECT_EQ(permanent, (Calls{"first", "second"}));
    EXPECT_EQ(alive.use_count(), 1) << "the one-shot receiver was not deleted";
    delete lasting;
}

// An adapter whose handler says it is done on its third call gets exactly three calls; the other adapters of the
// signal still get the emission during which it ended. The registry keeps an adapter once, skips one it does not hold
// and deletes what it holds when cleared.
TEST_F(SignalAdaptersTest, AnAdapterEndsWhenItsHandlerIsDone)
{
    Morva::Sigslot::signal<int> signal;
    Calls calls;
    auto* const thrice = new Morva::SignalToLambda<int>(
        [&](int value)
        {
            calls.push_back("thrice " + std::to_string(value));
            return value == 3;
        },
        signal);
    Morva::PermanentSignals::AddSlot(thrice);
    Morva::PermanentSignals::AddSlot(thrice);
    auto* const lasting = Morva::SignalToLambda<int>::Create(
        [&](int value) { calls.push_back("lasting " + std::to_string(value)); }, signal);
    for (int value = 1; value <= 4; ++value)
        signal.emit(value);
    EXPECT_EQ(calls, (Calls{"thrice 1", "lasting 1", "thrice 2", "lasting 2", "thrice 3", "lasting 3", "lasting 4"}));

    // Removed once, deleted once; a second removal and one of an adapter it never held do nothing.
    Morva::PermanentSignals::RemoveAndDestroySlots({lasting});
    Morva::PermanentSignals::RemoveAndDestroySlots({lasting});
    Morva::SignalToLambda<int> unregistered([](int) { return false; }, signal);
    Morva::PermanentSignals::RemoveAndDestroySlots({&unregistered});
    calls.clear();
    signal.emit(5);
    EXPECT_TRUE(calls.empty());

    auto alive = std::make_shared<int>(0);
    Morva::SignalToLambda<int>::Create([alive](int) {}, signal);
    Morva::PermanentSignals::Clear();
    EXPECT_EQ(alive.use_count(), 1) << "clearing the registry left an adapter";
}

// An adapter whose call leads its owner to remove it goes without harm once the call has returned.
TEST_F(SignalAdaptersTest, AnAdapterRemovedByItsOwnCall)
{
    Morva::Sigslot::signal<int> signal;
    std::unordered_set<Morva::PermanentSignals::Slot*> owned;
    int calls = 0;
    owned.insert(Morva::SignalToLambda<int>::Create(
        [&](int)
        {
            ++calls;
            Morva::PermanentSignals::RemoveAndDestroySlots(owned);
        },
        signal));
    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(calls, 1);
}
}  // namespace
