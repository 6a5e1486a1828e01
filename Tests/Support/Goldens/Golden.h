#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace MorvaTest
{
// Text compared with the golden file that a test keeps in the source tree: a failure shows the lines that differ,
// with a little context, as a unified diff; with MORVA_UPDATE_GOLDENS=1 in the environment the golden is rewritten
// with the text instead, for review before it is committed.
//
//   EXPECT_TRUE(MorvaTest::MatchesGolden(log, MorvaTest::SourceFolder() / "Tests/Navigation/Drives/Goldens/x.log"));
testing::AssertionResult MatchesGolden(const std::string& actual, const std::filesystem::path& golden);

// The lines of two texts that differ, with up to context lines around them, in unified diff form; empty when the
// texts are equal.
std::string LineDiff(const std::string& expected, const std::string& actual, size_t context = 3);
}  // namespace MorvaTest
