#pragma once

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Route roads for the lane-assist generators, stated as a test draws them: points in map units of 1e-5 degree
// around (0, 0), where at the equator a frame unit of the generators is a map unit (their y points south, so a
// picture's down is a negative map y), and lanes from the left as turn:lanes gives them, each with whether the route
// takes it and whether it begins or ends in the road: "through:false|through;right:true:ending".
//
//   const MorvaTest::LaneAssistRoad ab{1, {{0, 0}, {100, 0}}, "through:false|through;right:true"};
//   const MorvaTest::LaneAssistRoad bd{2, {{100, 0}, {130, -30}}, "right:true", 0, /*ramp=*/true};
//   const std::vector<Navigation::CRouteRoadData> roads = MorvaTest::LaneAssistRoute({ab, bd});
namespace MorvaTest
{
struct LaneAssistRoad
{
    uint32_t id;  // the road's offset in "mco" at level 0
    std::vector<Library::LONGPOSITION> points;
    std::string lanes;
    int32_t offset = 0;  // lane j of this road continues lane j + offset of the road before
    bool ramp = false;   // an exit or entrance ramp: no junction area at its start
};

// Every lane has a long dashed divider; the road's list holds the lanes from the right, 0 the rightmost.
std::vector<CLaneInfo> LaneAssistLanes(const std::string& text);

// The route roads in order, each leading into the next, with the roads that leave the route at the end of the one
// of the key's id; with the flag, every junction of the route is a complex one.
std::vector<Navigation::CRouteRoadData>
LaneAssistRoute(const std::vector<LaneAssistRoad>& route,
                const std::map<uint32_t, std::vector<LaneAssistRoad>>& leaving = {}, bool complexJunctions = false);
}  // namespace MorvaTest
