/*
 * Checks SplitToSequence, which cuts the part of a route that an event covers into runs of
 * consecutive route elements. Runs turns the route into a road-to-positions index, passes it on
 * with the event's roads and prints the resulting ranges as text to compare.
 */
#include "Routing/Source/Routing/Traffic/OnRoute/RouteSequences.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using RouteCompute::Sequencer::SplitToSequence;

// Route elements as road ids in route order; the runs as "first-end" ranges.
std::string Runs(const std::vector<uint32_t>& route, const std::vector<uint32_t>& event)
{
    RouteCompute::Sequencer::RoadPositions positions;
    // Ascending i keeps a repeated road's positions in route order: in 1 2 3 1 2 3, road 1 gets 0
    // and 3.
    for (size_t i = 0; i < route.size(); ++i)
        positions[route[i]].push_back(i);
    std::string text;
    // The end is exclusive: roads 2 and 3 on route 1 2 3 4 print as "1-3", positions 1 and 2.
    for (const auto& [first, end] : SplitToSequence(event, positions))
        text += (text.empty() ? "" : " ") + std::to_string(first) + "-" + std::to_string(end);
    return text;
}

TEST(SplitToSequenceTest, RunsFollowTheEventsRoadOrder)
{
    struct Case
    {
        const char* name;
        std::vector<uint32_t> route;
        std::vector<uint32_t> event;
        const char* runs;
    };
    const Case cases[] = {
        {"along", {1, 2, 3, 4}, {2, 3}, "1-3"},
        {"whole route", {1, 2, 3}, {1, 2, 3}, "0-3"},
        {"against the order", {4, 3, 2, 1}, {2, 3}, ""},
        {"single element", {1, 2, 3}, {2}, "1-2"},
        {"first element alone", {1, 2}, {1}, "0-1"},
        {"twice, a loop", {1, 2, 3, 1, 2, 3}, {1, 2}, "0-2 3-5"},
        {"twice in a row", {1, 2, 1, 2}, {1, 2}, "0-2 2-4"},
        {"apart", {1, 5, 2}, {1, 2}, "0-1 2-3"},
        {"not on the route", {1, 2}, {7, 8}, ""},
        {"no event roads", {1, 2}, {}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Runs(c.route, c.event), c.runs);
    }
}
}  // namespace
