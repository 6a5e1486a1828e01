#pragma once

#include "Apps/MorvaHost/HostRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

namespace AppsTest
{
// Words the host refuses: the status it exits with and a text its output holds.
struct HostRefusal
{
    std::vector<std::string> words;
    int status = 1;
    std::string said;
};

inline void ExpectRefusals(const MorvaTest::TempFolder& data, const std::vector<HostRefusal>& refusals)
{
    for (const HostRefusal& refusal : refusals)
    {
        SCOPED_TRACE(testing::PrintToString(refusal.words));
        const HostRun run = RunHost(data, refusal.words);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), refusal.status) << run.output;
        EXPECT_NE(run.output.find(refusal.said), std::string::npos) << run.output;
    }
}
}  // namespace AppsTest
