#include "Root/Source/Debug/CDebug.h"

#include "PAL/System/CLowMem.h"
#include "Support/ScopedDebugCapture.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

TEST(CDebugTest, PrintsOnlyWhileTheSwitchIsSet)
{
    {
        ScopedDebugCapture output(/*enabled=*/false);
        Root::CDebug::OutputPrint("%s %d\r\n", "loaded", 42);
        EXPECT_EQ(output.Take(), "");
    }
    {
        ScopedDebugCapture output;
        Root::CDebug::OutputPrint("%s %d%%\r\n", "loaded", 42);
        EXPECT_EQ(output.Take(), "loaded 42%\r\n");
    }
}

TEST(CDebugTest, ReportFreeRamWritesOneLineInKilobytes)
{
    ScopedDebugCapture output;
    Root::CDebug::ReportFreeRAM("after maps");
    std::string const text = output.Take();

    std::smatch match;
    ASSERT_TRUE(std::regex_match(text, match, std::regex("Free RAM after maps (\\d+) kB\r\n"))) << text;
    // The figure moves while the test runs; it only has to be the host's free memory in kB.
    EXPECT_GT(std::stoul(match[1]), 0u);
    EXPECT_LE(std::stoul(match[1]), CLowMem::MemGetFreeRam(false) / 1024 * 2 + 1024);
}

}  // namespace
