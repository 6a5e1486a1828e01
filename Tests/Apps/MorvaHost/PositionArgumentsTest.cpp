// The words of the host's replay and drive commands: the log, the route's ends, the virtual clock, the drive's
// speed-up, and the words that start the host's folders.
#include "MorvaHost/PositionArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Reader = MorvaHost::PositionWords (*)(const std::vector<std::string>&);

// Runs both readers over one table, each row naming its reader.
TEST(PositionArgumentsTest, ReadsTheLogAndTheEndsAndLeavesTheFolders)
{
    const struct
    {
        Reader read;
        std::vector<std::string> words;
        std::string trace, from, to;
        bool virtualClock;
        // How many words the reader took; the folders start at that index. For "d.nmea --route A B
        // res" it is 4, the log, the option and its two ends, which leaves "res". An option the
        // reader does not take ends the reading without an error: "--speedup" after a replay's log
        // gives 1.
        size_t used;
        // Rows that leave out the last value expect the normal speed. In the row with two
        // speed-ups the first one holds: three words and one option with its number make 5, the
        // value is 3, and the second option is left over.
        double speedup = 1.0;
    } cases[] = {
        {MorvaHost::ReadReplayWords, {"drive.nmea"}, "drive.nmea", "", "", false, 1},
        {MorvaHost::ReadReplayWords, {"drive.nmea", "res", "data"}, "drive.nmea", "", "", false, 1},
        {MorvaHost::ReadReplayWords, {"d.nmea", "--route", "A", "B", "res"}, "d.nmea", "A", "B", false, 4},
        {MorvaHost::ReadReplayWords, {"d.nmea", "--virtual", "--route", "A", "B"}, "d.nmea", "A", "B", true, 5},
        {MorvaHost::ReadReplayWords, {"d.nmea", "--route", "A", "B", "--virtual", "res"}, "d.nmea", "A", "B", true, 5},
        // Each option once: a second one starts the folders, which refuse it.
        {MorvaHost::ReadReplayWords, {"d.nmea", "--virtual", "--virtual"}, "d.nmea", "", "", true, 2},
        {MorvaHost::ReadReplayWords, {"d.nmea", "--speedup", "4"}, "d.nmea", "", "", false, 1},
        {MorvaHost::ReadDriveWords, {"A", "B", "d.nmea", "res", "data"}, "d.nmea", "A", "B", false, 3},
        {MorvaHost::ReadDriveWords, {"A", "B", "d.nmea", "--virtual", "res"}, "d.nmea", "A", "B", true, 4},
        {MorvaHost::ReadDriveWords,
         {"A", "B", "d.nmea", "--speedup", "4", "--virtual"},
         "d.nmea",
         "A",
         "B",
         true,
         6,
         4},
        {MorvaHost::ReadDriveWords,
         {"A", "B", "d.nmea", "--virtual", "--speedup", "2.5", "res"},
         "d.nmea",
         "A",
         "B",
         true,
         6,
         2.5},
        {MorvaHost::ReadDriveWords, {"A", "B", "d.nmea", "--speedup", "100"}, "d.nmea", "A", "B", false, 5, 100},
        {MorvaHost::ReadDriveWords,
         {"A", "B", "d.nmea", "--speedup", "3", "--speedup", "5"},
         "d.nmea",
         "A",
         "B",
         false,
         5,
         3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const MorvaHost::PositionWords read = c.read(c.words);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.arguments.trace, c.trace);
        // An empty start in the table stands for no route, so the route must be present exactly
        // when the row names one.
        EXPECT_EQ(read.arguments.route.has_value(), !c.from.empty());
        // The check above does not stop the test when it fails, so the route is tested again
        // before it is read.
        if (read.arguments.route)
        {
            EXPECT_EQ(read.arguments.route->from, c.from);
            EXPECT_EQ(read.arguments.route->to, c.to);
        }
        EXPECT_EQ(read.arguments.virtualClock, c.virtualClock);
        EXPECT_EQ(read.used, c.used);
        // Exact equality works here because the table's speeds, 2.5 among them, have exact binary
        // forms.
        EXPECT_EQ(read.arguments.speedup, c.speedup);
    }
}

TEST(PositionArgumentsTest, RefusesMissingWords)
{
    // An empty word counts as missing, for the log as well as for an end of the route. An option
    // in the log's place is not taken as a file name: "--route A B" still lacks its log.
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
        // Compares the beginning of the error only, so the text after it is free to change. The
        // second call is made only when the check fails, to print the whole message.
        EXPECT_EQ(c.read(c.words).error.rfind(c.said, 0), 0u) << c.read(c.words).error;
    }
}

// A speed-up is a plain number above 0 and at most 100, the whole word.
TEST(PositionArgumentsTest, RefusesASpeedupThatIsNoSpeed)
{
    // Several of these are forms the C library's number parsing would accept: hexadecimal, a
    // leading space, "nan" and "inf". "4x" has a number only at its front, "1e400" is too large
    // for a double, and "100.5" lies just above the limit.
    for (const char* const speedup : {"", "0", "-2", "0x4", "4x", " 4", "nan", "inf", "1e400", "100.5", "1000"})
    {
        SCOPED_TRACE(speedup);
        const MorvaHost::PositionWords read = MorvaHost::ReadDriveWords({"A", "B", "d.nmea", "--speedup", speedup});
        EXPECT_EQ(read.error,
                  std::string("--speedup needs a number above 0 and at most 100: ") + MorvaHost::kDriveUsage);
    }
    // An option that ends the line without its number gets the same message as a bad number.
    EXPECT_EQ(MorvaHost::ReadDriveWords({"A", "B", "d.nmea", "--virtual", "--speedup"}).error,
              std::string("--speedup needs a number above 0 and at most 100: ") + MorvaHost::kDriveUsage);
}
}  // namespace
