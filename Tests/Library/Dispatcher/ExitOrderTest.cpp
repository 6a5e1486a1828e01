#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/Base/CSingleton.h"

#include "Support/Threads/ExitRace.h"

#include <gtest/gtest.h>

namespace
{
// The engine thread and the pools are stopped and joined at exit before the objects their work uses go; each case
// runs in a fresh process of its own.
TEST(ExitOrderDeathTest, EngineWorkEndsBeforeTheStaticObjectsGo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Library::CDispatcher::CreateThread();
            Root::CSingleton<Library::CDispatcher>::ref().Post("Late", 0, 0, MorvaTest::RunningAtExit);
            MorvaTest::ExitWhileRunning();
        },
        testing::ExitedWithCode(0), "");
}

TEST(ExitOrderDeathTest, PoolWorkEndsBeforeTheStaticObjectsGo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Library::CThreadPoolManager::Initialize();
            Library::CThreadPoolManager::CommonThreadPool().Post("Late", 0, 0, MorvaTest::RunningAtExit);
            MorvaTest::ExitWhileRunning();
        },
        testing::ExitedWithCode(0), "");
}
}  // namespace
