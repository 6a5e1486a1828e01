#pragma once

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <functional>

inline Library::CDispatcher& Dispatcher()
{
    return Root::CSingleton<Library::CDispatcher>::ref();
}

// The timer whose callbacks the dispatcher runs.
inline Library::CTimer& DispatcherTimer()
{
    return Root::CSingleton<Library::CTimer>::ref();
}

// Shuts the dispatcher down the way the engine does: a last handler terminates it, the caller joins it.
// Harmless when it is not running.
inline void StopDispatcher()
{
    Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Shutdown", [] { Dispatcher().Terminate(); }));
    Library::CDispatcher::WaitForTermination();
}

// Runs fn on the dispatcher thread and returns once it ran; a dispatcher that drops it fails the test.
inline void OnDispatcher(std::function<void()> fn)
{
    EXPECT_TRUE(Dispatcher().RunSync(Library::CDispatchedHandler::Create("Test", std::move(fn))))
        << "the dispatcher did not run it";
}

// Every test starts with a running dispatcher and leaves it stopped, its thread joined.
class CRunningDispatcherTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(nullptr, Library::CDispatcher::CreateThread()); }
    void TearDown() override { StopDispatcher(); }
};
