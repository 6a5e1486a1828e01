#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace MorvaTest
{
// What a drive log's guidance says of itself, checked line by line against what navigation published before:
// - the lanes an instruction speaks (count, lanes to take, lanes on their left) are those of the latest lanes
//   result for the road into the junction it announces (the log's junction lines name it; without them, the road of
//   the latest fix);
// - the route numbers and the sign texts an instruction speaks are those of the latest signpost list, in order;
// - every exit of an exits line where the route leaves (at one of its junctions) stands on a sign of the signpost
//   list of its moment (when the log has one); the list holds the exits the route passes as well, the signs do not;
// - every lane picture ("lanesvg file=F result=HASH") was drawn from the latest lanes line, which HASH names, and
//   with a folder of pictures, the picture F highlights the lanes that line highlights, road by road.
// Violations break these; differences are where the rules themselves disagree and are only reported: a spoken sign
// that stands at a later junction than the one announced, and an exit whose distance differs from its sign's.
struct GuidanceTruth
{
    std::vector<std::string> violations;
    std::vector<std::string> differences;
    size_t checked = 0;  // claims checked: spoken lanes, spoken sign lists, listed exits, lane pictures
};

GuidanceTruth CheckGuidanceTruth(const std::string& log, const std::filesystem::path& pictures = {});

// The text of a report, one violation or difference a line, for a failure message.
std::string Describe(const GuidanceTruth& truth);
}  // namespace MorvaTest
