/*
 * Checks signals that call member functions on connected receivers, first on one thread and then
 * with receivers and signals going away on another. Either end may be destroyed first, and its
 * destructor must remove the link from the other end. The threaded tests rely on receivers
 * disconnecting before their own members are destroyed.
 */
#include "PAL/System/Sigslot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Receivers used across threads disconnect in their own destructor, before their members go away.
struct CCounter : sigslot::has_slots<>
{
    ~CCounter() override { disconnect_all(); }
    void OnValue(int value) { m_total += value; }
    std::atomic<int> m_total{0};
};

// Removes its own connection from inside the call the signal is making, so the signal must cope
// with its list changing during an emit. It keeps a reference, so the signal has to outlive it.
struct CSelfRemover : sigslot::has_slots<>
{
    explicit CSelfRemover(sigslot::signal<int>& signal) : m_signal(signal) {}
    void OnValue(int) { ++m_calls, m_signal.disconnect(this); }
    sigslot::signal<int>& m_signal;
    int m_calls = 0;
};
}  // namespace

TEST(Sigslot, EmitsToEveryConnectedReceiver)
{
    sigslot::signal<int> signal;
    CCounter a, b;
    signal.connect(&a, &CCounter::OnValue);
    signal.connect(&b, &CCounter::OnValue);
    signal.emit(2);
    // The call operator does the same as emit, so both receivers reach 2 + 3 = 5.
    signal(3);
    EXPECT_EQ(a.m_total, 5);
    EXPECT_EQ(b.m_total, 5);

    signal.disconnect(&a);
    signal.emit(1);
    EXPECT_EQ(a.m_total, 5);
    EXPECT_EQ(b.m_total, 6);
}

TEST(Sigslot, DestroyingEitherEndDisconnects)
{
    // Lives longer than the signal in the block below, so the signal's destructor has to clear the
    // receiver's record of it.
    CCounter survivor;
    EXPECT_FALSE(survivor.is_connected());
    {
        sigslot::signal<int> shortLived;
        shortLived.connect(&survivor, &CCounter::OnValue);
        EXPECT_TRUE(survivor.is_connected());
    }
    EXPECT_FALSE(survivor.is_connected());
    survivor.disconnect_all();  // must not touch the destroyed signal

    sigslot::signal<int> signal;
    {
        CCounter shortLived;
        signal.connect(&shortLived, &CCounter::OnValue);
    }
    EXPECT_TRUE(signal.is_empty());
    // If the link had stayed, this would call into the destroyed receiver.
    signal.emit(1);
}

TEST(Sigslot, SlotMayDisconnectItselfWhileEmitting)
{
    sigslot::signal<int> signal;
    CSelfRemover remover(signal);
    CCounter counter;
    // Connected before the counter, so there is still another receiver to serve after the removal.
    // The first emit reaches both, the second only the counter, which ends at 2.
    signal.connect(&remover, &CSelfRemover::OnValue);
    signal.connect(&counter, &CCounter::OnValue);
    signal.emit(1);
    signal.emit(1);
    EXPECT_EQ(remover.m_calls, 1);
    EXPECT_EQ(counter.m_total, 2);
}

TEST(Sigslot, ConcurrentEmitAndReceiverTurnover)
{
    sigslot::signal<int> signal;
    CCounter steady;
    signal.connect(&steady, &CCounter::OnValue);

    constexpr int kEmits = 2000;
    std::thread emitter(
        [&]
        {
            for (int i = 0; i < kEmits; ++i)
                signal.emit(1);
        });
    for (int i = 0; i < 200; ++i)
    {
        // Destroyed at the end of each pass, possibly while the emitter is in the middle of an
        // emit. The steady receiver must still get every one of the 2000 values.
        auto transient = std::make_unique<CCounter>();
        signal.connect(transient.get(), &CCounter::OnValue);
    }
    emitter.join();
    EXPECT_EQ(steady.m_total, kEmits);
}

TEST(Sigslot, ReceiverAndSignalDestroyedAtOnceOnTwoThreads)
{
    // The receiver lets go of the signal while another thread destroys the signal: the receiver must never
    // call into the freed signal (the sanitizers report it), nor the signal into the freed receiver.
    constexpr int kRounds = 1000;
    for (int round = 0; round < kRounds; ++round)
    {
        auto signal = std::make_unique<sigslot::signal<int>>();
        auto receiver = std::make_unique<CCounter>();
        signal->connect(receiver.get(), &CCounter::OnValue);
        std::atomic<int> ready{0};
        // A small barrier: each thread adds one and spins until both have arrived, so the two
        // resets start as close together as possible. Whether they really overlap is chance, hence
        // the many rounds.
        const auto meet = [&ready]
        {
            ++ready;
            while (ready.load() < 2)
                std::this_thread::yield();
        };
        std::thread destroyer(
            [&]
            {
                meet();
                signal.reset();
            });
        meet();
        receiver.reset();
        // The thread uses this round's locals by reference, so it must end before they go out of
        // scope.
        destroyer.join();
    }
}
