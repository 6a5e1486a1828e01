#pragma once

#include "Support/Library/DispatcherTestSupport.h"

#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "PAL/System/CVirtualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace MorvaTest
{
// 2024-05-01 00:00 UTC, a Wednesday: where the virtual clocks of the tests start unless told.
inline const std::chrono::system_clock::time_point kVirtualWall =
    std::chrono::sys_days{std::chrono::year{2024} / 5 / 1};

// A virtual clock installed for the object's life, with the idle barrier that it is moved by. Make it before the
// engine's threads arm their timers.
//
//   MorvaTest::CVirtualTime time;
//   StartTheWork();
//   ASSERT_TRUE(time.Advance(std::chrono::milliseconds(300)));   // every event of the next 300 ms, in order
class CVirtualTime
{
public:
    explicit CVirtualTime(std::chrono::system_clock::time_point wall = kVirtualWall, std::chrono::nanoseconds tick = {})
        : m_clock(wall, tick)
    {
    }

    PAL::CVirtualClock& Clock() { return m_clock; }
    const Library::CIdleBarrier& Idle() const { return m_idle; }

    ::testing::AssertionResult WaitForIdle() const
    {
        if (m_idle.WaitForIdle())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the engine is not idle: " << m_idle.Describe();
    }
    ::testing::AssertionResult Advance(std::chrono::nanoseconds step)
    {
        if (m_idle.Advance(m_clock, step))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the engine did not become idle: " << m_idle.Describe();
    }
    // Moves the clock on, event by event, until done() holds while the engine is idle, at most timeout.
    ::testing::AssertionResult RunUntil(const std::function<bool()>& done, std::chrono::nanoseconds timeout)
    {
        switch (m_idle.RunUntil(m_clock, done, timeout))
        {
        case Library::CIdleBarrier::ERun::Done:
            return ::testing::AssertionSuccess();
        case Library::CIdleBarrier::ERun::TimeRanOut:
            return ::testing::AssertionFailure()
                   << "not done within " << std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count()
                   << " ms of the clock";
        case Library::CIdleBarrier::ERun::NotIdle:
            break;
        }
        return ::testing::AssertionFailure() << "the engine did not become idle: " << m_idle.Describe();
    }

private:
    PAL::CVirtualClock m_clock;
    const PAL::CInstalledClock m_installed{m_clock};
    const Library::CIdleBarrier m_idle;
};

// Every test runs on a virtual clock, with a running dispatcher and the common pool, both stopped at its end.
class CVirtualTimeTest : public CRunningDispatcherTest
{
protected:
    void SetUp() override
    {
        CRunningDispatcherTest::SetUp();
        Library::CThreadPoolManager::Initialize();
    }
    void TearDown() override
    {
        Library::CThreadPoolManager::Deinitialize();
        CRunningDispatcherTest::TearDown();
    }

    CVirtualTime m_time;
};
}  // namespace MorvaTest
