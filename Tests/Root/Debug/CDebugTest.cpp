/*
 * Checks the debug output in its two forms: text that goes to the debug output only while a switch
 * is set, and channels that write to a file between Open and Close. The channel tests read the
 * file back after closing it. The last test reaches the switches and creates a channel by name
 * through the run-time type information.
 */
#include "Root/Source/Debug/CDebug.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/TMember.h"

#include "PAL/System/CLowMem.h"
#include "Support/Log/ScopedDebugCapture.h"
#include "Support/Patterns/Patterns.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

TEST(CDebugTest, PrintsOnlyWhileTheSwitchIsSet)
{
    {
        // With the switch off the call must leave no text behind, which the empty result shows.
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

    const MorvaTest::MatchGroups match = MorvaTest::WholeMatch(text, "Free RAM after maps (\\d+) kB\r\n");
    ASSERT_FALSE(match.empty()) << text;
    // The figure moves while the test runs; it only has to be the host's free memory in kB.
    EXPECT_GT(std::stoul(match[1]), 0u);
    // Free memory is read again here and may have fallen since the report, so the limit is twice
    // the present figure plus 1024 kB: with 1000000 kB free now, up to 2001024 passes.
    EXPECT_LE(std::stoul(match[1]), CLowMem::MemGetFreeRam(false) / 1024 * 2 + 1024);
}

}  // namespace

namespace
{

using CDebugChannelTest = MorvaTest::FileLayerFixture;

TEST_F(CDebugChannelTest, ChannelsWriteOnlyOnceOpened)
{
    // This channel is a static object shared by the whole program, so the test closes it before it
    // ends.
    Root::CDebug& channel = Root::CDebug::Route;
    EXPECT_FALSE(channel.Exist());
    EXPECT_FALSE(channel.Print("lost %d", 1));

    ASSERT_TRUE(channel.Open("route.txt"));
    // A second open keeps the first file.
    EXPECT_TRUE(channel.Open("other.txt"));
    EXPECT_TRUE(channel.Print("%s %d%%\n", "nodes", 42));
    channel.PrintChar('!');
    // A null format is refused with false and adds nothing to the file.
    EXPECT_FALSE(channel.Print(nullptr));
    channel.Close();
    EXPECT_FALSE(channel.Exist());
    // Writing after Close has to be ignored; the file contents below show no question mark.
    channel.PrintChar('?');

    EXPECT_EQ(ReadPath("route.txt"), "nodes 42%\n!");
    EXPECT_EQ(ReadPath("other.txt"), "<none>");
}

TEST_F(CDebugChannelTest, LongTextIsCutAtTheBuffer)
{
    Root::CDebug channel;
    ASSERT_TRUE(channel.Open("long.txt"));
    const std::string text(10000, 'x');
    // Cutting the text doesn't count as a failure: Print returns true although only 8191 of the
    // 10000 characters arrive.
    EXPECT_TRUE(channel.Print("%s", text.c_str()));
    channel.Close();
    EXPECT_EQ(ReadPath("long.txt"), std::string(8191, 'x'));
}

TEST(CDebugReflectionTest, SwitchesAreReflectedMembers)
{
    for (const char* key : {"ms_bMorvaDebug", "ms_bSetRouteVisualDebug", "ms_bDebugging"})
    {
        SCOPED_TRACE(key);
        EXPECT_NE(Root::CRTTI::GetStaticMember(Root::CString("Root::CDebug::") + key), nullptr);
    }
    // The object comes back as its base type and the unique pointer owns it, so it is also
    // destroyed through the base.
    std::unique_ptr<Root::CBaseObject> channel(Root::CRTTI::Create("Root::CDebug", &Root::CBaseObject::m_ClassInfo));
    ASSERT_NE(channel, nullptr);
    EXPECT_FALSE(static_cast<Root::CDebug&>(*channel).Exist());
}

}  // namespace
