/*
 * Runs process exits in child processes and checks what happens in which order, by exit code and
 * by text on stderr.
 */
#include "PAL/System/ExitOrder.h"

#include "PAL/Network/Internal/CHttpSession.h"

#include "Support/Threads/ExitRace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
TEST(ExitOrderDeathTest, ANetworkCallbackEndsBeforeTheStaticObjectsGo)
{
    // This style starts the test program anew for the child instead of only forking, which matters
    // when threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PalInternal::CHttpSession::Shared().PostCallback(MorvaTest::RunningAtExit);
            MorvaTest::ExitWhileRunning();
        },
        testing::ExitedWithCode(0), "");
}

TEST(ExitOrderDeathTest, StopsRunStageByStageAndLaterOwnersFirst)
{
    // Registration order differs from the expected order: Workers registers first but runs last,
    // so it can print what the earlier stages appended.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::string order;  // made before the stops run, so still there when they do
            PAL::StopAtExit(PAL::EExitStage::Workers, [] { std::fprintf(stderr, "%sw\n", order.c_str()); });
            PAL::StopAtExit(PAL::EExitStage::Engine, [] { order += "e"; });
            PAL::StopAtExit(PAL::EExitStage::Sources, [] { order += "s1"; });
            PAL::StopAtExit(PAL::EExitStage::Sources, [] { order += "s2"; });
            std::exit(0);
        },
        testing::ExitedWithCode(0), "s2s1ew");
}
}  // namespace
