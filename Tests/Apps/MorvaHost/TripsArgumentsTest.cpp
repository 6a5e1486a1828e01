// The words of the host's trip log commands: record's log and virtual clock, list's JSON and picture, the words that
// start the host's folders, and each refusal with its reason.
#include "MorvaHost/TripsArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MorvaHost::TripsArguments;

// The used count tells how many leading words belong to the command, so the caller can go on from
// there: with record drive.nmea --virtual res it is 3 and res is left over.
TEST(TripsArgumentsTest, ReadsTheCommandsAndLeavesTheFolders)
{
    const struct
    {
        std::vector<std::string> words;
        TripsArguments::EAction action;
        std::string trace;
        bool virtualClock, json;
        std::string svg;
        // Counts the command word and an option's own value too: list --svg trip.svg --json makes
        // 4.
        size_t used;
    } cases[] = {
        {{"record", "drive.nmea"}, TripsArguments::EAction::Record, "drive.nmea", false, false, "", 2},
        {{"record", "drive.nmea", "--virtual", "res"},
         TripsArguments::EAction::Record,
         "drive.nmea",
         true,
         false,
         "",
         3},
        {{"list"}, TripsArguments::EAction::List, "", false, false, "", 1},
        {{"list", "--json", "res", "data"}, TripsArguments::EAction::List, "", false, true, "", 2},
        {{"list", "--svg", "trip.svg", "--json"}, TripsArguments::EAction::List, "", false, true, "trip.svg", 4},
        // Each option once: a second one starts the folders, which refuse it.
        {{"list", "--json", "--json"}, TripsArguments::EAction::List, "", false, true, "", 2},
    };
    for (const auto& c : cases)
    {
        // The rows share the expectation lines below, so the trace prints the words of the row
        // that failed.
        SCOPED_TRACE(testing::PrintToString(c.words));
        const MorvaHost::TripsWords read = MorvaHost::ReadTripsWords(c.words);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.arguments.action, c.action);
        EXPECT_EQ(read.arguments.trace, c.trace);
        EXPECT_EQ(read.arguments.virtualClock, c.virtualClock);
        EXPECT_EQ(read.arguments.json, c.json);
        EXPECT_EQ(read.arguments.svgFile, c.svg);
        EXPECT_EQ(read.used, c.used);
    }
}

TEST(TripsArgumentsTest, RefusesWhatMakesNoCommand)
{
    // Messages are compared whole, so rewording one in the parser means changing its row here. No
    // words at all and an unknown word give the same text, and record --virtual fails like a bare
    // record because an option is not taken for the log's name.
    const struct
    {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{}, "trips needs record or list: trips record TRACE.nmea [--virtual] or trips list [--json] [--svg OUT.svg]"},
        {{"show"},
         "trips needs record or list: trips record TRACE.nmea [--virtual] or trips list [--json] [--svg "
         "OUT.svg]"},
        {{"record"}, "trips record needs its NMEA log: trips record TRACE.nmea [--virtual]"},
        {{"record", "--virtual"}, "trips record needs its NMEA log: trips record TRACE.nmea [--virtual]"},
        {{"list", "--svg"}, "--svg needs the picture to write: trips list [--json] [--svg OUT.svg]"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.words));
        // Only the error is looked at: these rows promise nothing about the action or the used
        // count after a refusal.
        EXPECT_EQ(MorvaHost::ReadTripsWords(c.words).error, c.error);
    }
}
}  // namespace
