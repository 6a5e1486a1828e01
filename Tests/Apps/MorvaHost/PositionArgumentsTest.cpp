// The words of the host's replay and drive commands: the log, the route's ends, the virtual clock, and the words
// that start the host's folders.
#include "MorvaHost/PositionArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Reader = MorvaHost::PositionWords (*)(const std::vector<std::string>&);

TEST(PositionArgumentsTest, ReadsTheLogAndTheEndsAndLeavesTheFolders)
{
    const struct
    {
        Reader read;
        std::vector<std::string> words;
        std::string trace, from, to;
        bool virtualClock;
        size_t used;
    } cases[] = {
        {MorvaHost::ReadReplayWords, {"drive.nmea"}, "drive.nmea", "", "", false, 1},
        {MorvaHost::ReadReplayWords, {"drive.nmea", "res", "data"}, "drive.nmea", "", "", false, 1},
        {MorvaHost::ReadReplayWords, {"d.nmea", "--route", "A", "B", "res"}, "d.nmea", "A", "B", false, 4},
        {MorvaHost::ReadReplayWords, {"d.nmea", "--virtual", "--route", "A", "B"}, "d.nmea", "A", "B", true, 5},
        {MorvaHost::ReadReplayWords, {"d.nmea", "--route", "A", "B", "--virtual", "res"}, "d.nmea", "A", "B", true, 5},
        // Each option once: a second one starts the folders, which refuse it.
        {MorvaHost::ReadReplayWords, {"d.nmea", "--virtual", "--virtual"}, "d.nmea", "", "", true, 2},
        {MorvaHost::ReadDriveWords, {"A", "B", "d.nmea", "res", "data"}, "d.nmea", "A", "B", false, 3},
        {MorvaHost::ReadDriveWords, {"A", "B", "d.nmea", "--virtual", "res"}, "d.nmea", "A", "B", true, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const MorvaHost::PositionWords read = c.read(c.words);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.arguments.trace, c.trace);
        EXPECT_EQ(read.arguments.route.has_value(), !c.from.empty());
        if (read.arguments.route)
        {
            EXPECT_EQ(read.arguments.route->from, c.from);
            EXPECT_EQ(read.arguments.route->to, c.to);
        }
        EXPECT_EQ(read.arguments.virtualClock, c.virtualClock);
        EXPECT_EQ(read.used, c.used);
    }
}

TEST(PositionArgumentsTest, RefusesMissingWords)
{
    const struct
    {
        Reader read;
        std::vector<std::string> words;
        std::string said;
    } cases[] = {
        {MorvaHost::ReadReplayWords, {}, "the replay needs its NMEA log"},
        {MorvaHost::ReadReplayWords, {""}, "the replay needs its NMEA log"},
        {MorvaHost::ReadReplayWords, {"--route", "A", "B"}, "the replay needs its NMEA log"},
        {MorvaHost::ReadReplayWords, {"d.nmea", "--route", "A"}, "--route needs its two ends"},
        {MorvaHost::ReadReplayWords, {"d.nmea", "--route", "A", ""}, "--route needs its two ends"},
        {MorvaHost::ReadDriveWords, {"A", "B"}, "the drive needs its two ends and the NMEA log to write"},
        {MorvaHost::ReadDriveWords, {"A", "", "d.nmea"}, "the drive needs its two ends and the NMEA log to write"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.words));
        EXPECT_EQ(c.read(c.words).error.rfind(c.said, 0), 0u) << c.read(c.words).error;
    }
}
}  // namespace
