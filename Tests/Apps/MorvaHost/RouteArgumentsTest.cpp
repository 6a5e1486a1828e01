// The words of the host's route command: the two ends, the options in any order, and the words that start the
// host's folders.
#include "MorvaHost/RouteArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The two ends go by position. The words after them are read as options up to the first that is
// none, such as "res" or "resources", where the folders begin. Rows that name no vehicle or no
// type expect CarBasic and Fastest.
TEST(RouteArgumentsTest, ReadsTheEndsAndTheOptionsAndLeavesTheFolders)
{
    const struct
    {
        std::vector<std::string> words;
        Routing::ERouteVehicle vehicle;
        Routing::ERouteComputeType type;
        std::string svg;
        // Counts the words read, ends and option values included, so it is also the index of the
        // first folder word. In the --svg row that is 2 ends, 2 words for --svg and its file, and
        // 1 for "car": 5, which leaves "res" and "data".
        size_t used;
        // The default lets the rows without --explain leave this last value out.
        bool explain = false;
    } cases[] = {
        {{"Avenue A", "Rue B"}, Routing::CarBasic, Routing::Fastest, "", 2},
        {{"A", "B", "pedestrian", "shortest"}, Routing::Pedestrian, Routing::Shortest, "", 4},
        {{"A", "B", "--svg", "out.svg", "car", "res", "data"}, Routing::CarBasic, Routing::Fastest, "out.svg", 5},
        {{"A", "B", "shortest", "resources"}, Routing::CarBasic, Routing::Shortest, "", 3},
        {{"A", "B", "--explain", "car", "data"}, Routing::CarBasic, Routing::Fastest, "", 4, true},
        // An end may be any text, an option word too.
        {{"car", "43.7384, 7.4246", "fastest"}, Routing::CarBasic, Routing::Fastest, "", 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const MorvaHost::RouteWords read = MorvaHost::ReadRouteWords(c.words);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.arguments.from, c.words[0]);
        EXPECT_EQ(read.arguments.to, c.words[1]);
        EXPECT_EQ(read.arguments.vehicle, c.vehicle);
        EXPECT_EQ(read.arguments.type, c.type);
        EXPECT_EQ(read.arguments.svgFile, c.svg);
        EXPECT_EQ(read.used, c.used);
        EXPECT_EQ(read.arguments.explain, c.explain);
    }
}

// An empty end counts as a missing one. Two different words also count as a repeat when they
// settle the same choice, as "car" and "pedestrian" do.
TEST(RouteArgumentsTest, RefusesMissingEndsRepeatedOptionsAndASvgWithoutFile)
{
    const struct
    {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{}, "the route needs its two ends"},
        {{"A"}, "the route needs its two ends"},
        {{"", "B"}, "the route needs its two ends"},
        {{"A", "B", "car", "pedestrian"}, "\"pedestrian\" repeats an option given already"},
        {{"A", "B", "shortest", "shortest"}, "\"shortest\" repeats an option given already"},
        {{"A", "B", "--explain", "--explain"}, "\"--explain\" repeats an option given already"},
        {{"A", "B", "--svg"}, "--svg needs the file to write"},
        {{"A", "B", "--svg", ""}, "--svg needs the file to write"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.words));
        const std::string error = MorvaHost::ReadRouteWords(c.words).error;
        // Searching backwards from position 0 can only match at the very start, so this holds when
        // the message begins with the expected words, whatever follows them.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // Every refusal also has to carry the usage text, so a change to the command's options
        // changes this string too.
        EXPECT_NE(error.find("route \"FROM\" \"TO\" [car|pedestrian] [shortest|fastest] [--svg FILE] [--explain]"),
                  std::string::npos);
    }
}
}  // namespace
