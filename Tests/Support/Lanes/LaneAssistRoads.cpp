/*
 * Turns short textual descriptions of roads and lanes into the route records that the lane-assist
 * generators read. LaneAssistRoute walks the route and converts the roads through Data, which
 * parses the lane text with LaneAssistLanes and builds ids with RoadId. Malformed lane text ends
 * in an exception rather than in a lane with defaults, so a mistyped test fails at once.
 */
#include "Support/Lanes/LaneAssistRoads.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <sstream>
#include <stdexcept>

namespace MorvaTest
{
namespace
{
// Empty text gives no parts, and a separator at the very end adds none, but an empty part in the
// middle is kept. So "" describes a road without lanes, while "a||b" hands an empty lane to Lane,
// which throws.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// "arrows:taken[:forming|ending]".
CLaneInfo Lane(const std::string& text)
{
    static const std::map<std::string, uint32_t> arrows{{"through", 0},     {"slight_right", 1}, {"right", 2},
                                                        {"sharp_right", 3}, {"sharp_left", 5},   {"left", 6},
                                                        {"slight_left", 7}};
    const std::vector<std::string> fields = Split(text, ':');
    if (fields.size() < 2 || fields.size() > 3 || (fields[1] != "true" && fields[1] != "false") ||
        (fields.size() == 3 && fields[2] != "forming" && fields[2] != "ending"))
        throw std::invalid_argument("lane \"" + text + "\" is not arrows:taken[:forming|ending]");
    uint32_t word = 0;
    // The arrows are combined as bits: "through;right" gives 1 | 4 = 5. An unknown name makes at()
    // throw std::out_of_range, and an empty arrow field leaves the word 0.
    for (const std::string& arrow : Split(fields[0], ';'))
        word |= 1u << arrows.at(arrow);
    CLaneInfo lane(word);
    lane.SetLaneDividerType(1);
    lane.SetHighlighted(fields[1] == "true");
    if (fields.size() == 3)
        lane.SetFormingEnding(fields[2] == "forming" ? CLaneInfo::Forming : CLaneInfo::Ending);
    return lane;
}

MapReader::CObjectId RoadId(uint32_t offset)
{
    // Only the offset varies, so equal numbers in a test name the same road.
    return MapReader::CRoadIdImpl::Create(Library::CIso("mco"), offset, MapReader::Lod(0));
}

Navigation::CRoadData Data(const LaneAssistRoad& road, uint32_t toId)
{
    return Navigation::CRoadData(RoadId(road.id), RoadId(toId), /*rightSideDriving=*/true, 1, 1, road.offset,
                                 units::length::meter_t(0.0), /*hasExitEntranceLane=*/road.ramp,
                                 /*junctionInternal=*/false, /*rampHighwayOrRoundabout=*/road.ramp, MapReader::Lod(0),
                                 LaneAssistLanes(road.lanes), road.points);
}
}  // namespace

std::vector<CLaneInfo> LaneAssistLanes(const std::string& text)
{
    std::vector<CLaneInfo> lanes;
    for (const std::string& part : Split(text, '|'))
        lanes.insert(lanes.begin(), Lane(part));
    return lanes;
}

std::vector<Navigation::CRouteRoadData> LaneAssistRoute(const std::vector<LaneAssistRoad>& route,
                                                        const std::map<uint32_t, std::vector<LaneAssistRoad>>& leaving,
                                                        bool complexJunctions)
{
    std::vector<Navigation::CRouteRoadData> roads;
    for (size_t k = 0; k < route.size(); ++k)
    {
        // The last road has no successor and gets 0 as its next id, so a test should not use 0 for
        // a road of its own.
        const uint32_t next = k + 1 < route.size() ? route[k + 1].id : 0;
        std::vector<Navigation::CRoadData> sideRoads;
        if (const auto found = leaving.find(route[k].id); found != leaving.end())
        {
            // Side roads are given the same next id as the route road they leave, not one of their
            // own. An entry of the map whose key is not on the route is never looked up.
            for (const LaneAssistRoad& side : found->second)
                sideRoads.push_back(Data(side, next));
        }
        // The last road leads into no junction of the route, so it stays without the complex flag.
        roads.emplace_back(Data(route[k], next), std::vector<bool>{}, std::move(sideRoads),
                           std::vector<std::vector<bool>>{}, complexJunctions && k + 1 < route.size());
    }
    return roads;
}
}  // namespace MorvaTest
