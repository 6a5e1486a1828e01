/*
 * Turns the figures of a finished build into aligned text. PrintSummary is the entry point: it
 * prints what the map holds, then the skipped tags and the counts of what was left out, and last
 * the collected messages. The Describe functions return their text instead of printing it, with
 * each line ended by its own newline, so their results can be joined or printed as they are. The
 * input is only read and nothing is kept between calls.
 */
#include "MapBuilder/Report/Summary.h"

#include "MapBuilder/Output/Level0Graph.h"
#include "MapBuilder/Output/UpperGraph.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace MapBuilder
{
namespace
{
// Limits only the listing; the total and the number of distinct tags printed above it cover the
// rest as well.
constexpr size_t kTagsListed = 10;

// Counts distinct pairs of language and text: a name shared by twenty roads counts once, the same
// text in two languages twice. City centres enter under the plain language, so a centre named like
// a road whose name has that language adds nothing.
size_t DistinctNames(const RoadNetwork& network, const std::vector<CityCentre>& centres)
{
    std::set<std::pair<std::string, std::string>> names;
    for (const Road& road : network.roads)
    {
        for (const Name& name : road.names)
            names.emplace(name.language, name.text);
    }
    for (const CityCentre& centre : centres)
        names.emplace(kPlainNameLanguage, centre.name);
    return names.size();
}

// Copies the tags into pairs with the count first, so that they can be ordered by frequency, while
// the same loop adds up the total for the heading.
void PrintSkippedTags(const Skipped& skipped)
{
    uint64_t total = 0;
    std::vector<std::pair<uint64_t, std::string>> byCount;
    for (const auto& [tag, count] : skipped.tags)
    {
        total += count;
        byCount.emplace_back(count, tag);
    }
    // Descending by count; the stable sort leaves tags of equal count in the order in which
    // skipped.tags gives them, so the same input lists them the same way each time.
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("skipped tags:  %llu (%zu distinct)\n", static_cast<unsigned long long>(total), byCount.size());
    for (size_t i = 0; i < std::min(kTagsListed, byCount.size()); ++i)
        std::printf("  %8llu  %s\n", static_cast<unsigned long long>(byCount[i].first), byCount[i].second.c_str());
}
// The count is right-aligned to eight columns. The reason follows the label without a separator,
// so a caller has to begin it with its own space or comma, or pass an empty string for none.
void PrintCount(const char* what, uint64_t count, const char* why)
{
    std::printf("  %8llu  %s%s\n", static_cast<unsigned long long>(count), what, why);
}

// Each reason with its count, also when none was left out for it: the reader sees what was looked for.
void PrintLeftOut(const Skipped& skipped)
{
    std::printf("left out:\n");
    PrintCount("ways outside the extract", skipped.waysOutside, " (no two neighbouring nodes in it)");
    PrintCount("ways clipped at the extract's edge", skipped.clippedWays, ", their parts inside kept");
    PrintCount("nodes cut off those ways", skipped.clippedNodes, "");
    PrintCount("degenerate stretches", skipped.degenerateWays, " (fewer than two distinct points)");
    PrintCount("repeated stretches", skipped.repeatedRoads, " (merged into the road they repeat)");
    PrintCount("restrictions", skipped.restrictions, " the graph cannot hold");
    PrintCount("areas", skipped.areas, " (a node outside the extract, not closed, not simple or too big)");
    PrintCount("buildings", skipped.buildings, " (a node outside the extract, not closed, not simple or too big)");
    PrintCount("landmarks", skipped.landmarks, " (not simple, too wide or too high for a model)");
    PrintCount("building heights", skipped.buildingHeights, " (no height in metres, no number of levels)");
    PrintCount("POIs", skipped.pois, " (a node of their way outside the extract)");
    PrintCount("addresses", skipped.addresses, " (other than a house number of a node or a building)");
}

}  // namespace

// The reasons are walked twice, because the heading carries the sum and has to come before the
// lines it sums up.
std::string DescribeHouseNumbers(const RoadNetwork& network, const Skipped& skipped)
{
    uint64_t leftOut = 0;
    for (const auto& [reason, count] : skipped.houseNumbers)
        leftOut += count;
    std::string text = "house numbers: " + std::to_string(network.houses.size()) +
                       " written (address points and ranges of their streets), " + std::to_string(leftOut) +
                       " left out\n";
    for (const auto& [reason, count] : skipped.houseNumbers)
    {
        // Pads by hand to the eight columns that PrintCount uses: a count of 12 gets six spaces
        // before its two digits. The size is compared first because the subtraction is unsigned
        // and would wrap for a number longer than eight digits.
        const std::string number = std::to_string(count);
        text += "  " + std::string(number.size() < 8 ? 8 - number.size() : 0, ' ') + number + "  " + reason + "\n";
    }
    return text;
}

std::string DescribeRoadAttributes(const RoadNetwork& network)
{
    // Takes a pointer to a flag of RoadAttributes, so one lambda serves the four figures. A road
    // with several flags is counted under each: an urban bridge adds one to both, and the figures
    // need not add up to the number of roads.
    const auto count = [&network](bool RoadAttributes::*flag)
    {
        return std::to_string(std::count_if(network.roads.begin(), network.roads.end(),
                                            [flag](const Road& road) { return road.attributes.*flag; }));
    };
    return "road attributes: " + count(&RoadAttributes::urban) + " urban, " + count(&RoadAttributes::junctionInternal) +
           " junction-internal, " + count(&RoadAttributes::tunnel) + " tunnels, " + count(&RoadAttributes::bridge) +
           " bridges\n";
}

namespace
{
// The breakdown by type goes through a list of types, because the three section cameras (start,
// middle and end) are reported as one figure. A camera whose type is in none of the lists still
// counts in the total.
std::string DescribeCameras(const RoadGuidance& guidance)
{
    const auto cameras = [&guidance](std::initializer_list<ERadarType> types)
    {
        return std::to_string(
            std::count_if(guidance.cameras.begin(), guidance.cameras.end(),
                          [types](const SpeedCamera& camera)
                          { return std::find(types.begin(), types.end(), camera.type) != types.end(); }));
    };
    // Counted over the cameras of whatever type, so this figure overlaps those by type instead of
    // adding to them.
    const auto headed = std::count_if(guidance.cameras.begin(), guidance.cameras.end(),
                                      [](const SpeedCamera& camera) { return camera.heading.has_value(); });
    return "cameras:       " + std::to_string(guidance.cameras.size()) + " (" + cameras({kFixedSpeedCamera}) +
           " speed, " + cameras({kRedLightCamera}) + " red-light, " +
           cameras({kSectionStartCamera, kSectionMiddleCamera, kSectionEndCamera}) + " of sections; " +
           std::to_string(headed) + " with a heading; " + std::to_string(guidance.camerasLeftOut) +
           " left out, their nodes not in the extract)\n";
}

// Signposts, exits and lines are totals over the roads, while the number of roads is the number of
// entries in guidance.signs.
std::string DescribeSigns(const RoadGuidance& guidance)
{
    size_t signposts = 0;
    size_t exits = 0;
    size_t lines = 0;
    for (const RoadSigns& road : guidance.signs)
    {
        for (const Signpost& sign : road.signposts)
        {
            ++signposts;
            lines += sign.lines.size();
            // Adds one at most for a signpost, however many of its lines are marked as exits: a
            // sign of three lines with two exits adds 1 signpost, 3 lines and 1 exit.
            exits += std::any_of(sign.lines.begin(), sign.lines.end(), [](const SignLine& line) { return line.exit; });
        }
    }
    return "signposts:     " + std::to_string(signposts) + " on " + std::to_string(guidance.signs.size()) + " roads (" +
           std::to_string(exits) + " of exits; " + std::to_string(lines) + " lines; " +
           std::to_string(guidance.exitsOffJunctions) + " motorway junctions where no ramp leaves)\n";
}

// Tells roads with connections from the connections themselves: a road with three connections adds
// 1 to connected and 3 to connections, a road without any adds to neither.
std::string DescribeLanes(const RoadGuidance& guidance)
{
    size_t derived = 0;
    size_t connected = 0;
    size_t connections = 0;
    for (const RoadLanes& road : guidance.lanes)
    {
        derived += road.derived;
        connected += !road.connections.empty();
        connections += road.connections.size();
    }
    return "lanes:         " + std::to_string(guidance.lanes.size()) + " roads (" + std::to_string(derived) +
           " derived from lane counts alone; " + std::to_string(connections) + " lane connections on " +
           std::to_string(connected) + " roads; " + std::to_string(guidance.connectionsLeftOut) +
           " connections left out, beyond the room of their record; " + std::to_string(guidance.countedWaysLeftOut) +
           " ways with lane counts alone left out)\n";
}
}  // namespace

// Describes the brunnels itself and appends the cameras, signs and lanes, in that order. The parts
// bring their own newlines, so nothing is put between them.
std::string DescribeGuidance(const RoadGuidance& guidance)
{
    const auto brunnels = [&guidance](EBrunnel kind)
    {
        return std::to_string(std::count_if(guidance.brunnels.begin(), guidance.brunnels.end(),
                                            [kind](const Brunnel& brunnel) { return brunnel.kind == kind; }));
    };
    return "brunnels:      " + std::to_string(guidance.brunnels.size()) + " (" + brunnels(EBrunnel::Bridge) +
           " bridges, " + brunnels(EBrunnel::Tunnel) + " tunnels, " + brunnels(EBrunnel::LevelCrossing) +
           " level crossings; " + std::to_string(guidance.crossingsOffRoads) + " crossings on no road for cars)\n" +
           DescribeCameras(guidance) + DescribeSigns(guidance) + DescribeLanes(guidance);
}

void PrintSummary(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                  const std::vector<LandArea>& areas, const std::vector<Poi>& pois, const Skipped& skipped,
                  const RoadGuidance& guidance)
{
    std::printf("roads:         %zu\n", network.roads.size());
    std::printf("junctions:     %zu", network.junctions.size());
    // The figure before the loop counts the junctions of the whole network, so the levels above it
    // start at 1. They are appended to the same line, which is ended only after the loop.
    for (size_t level = 1; level < kGraphLevels; ++level)
    {
        const std::vector<bool> on = JunctionsOnLevel(network, level);
        std::printf(", %zu on graph level %zu", static_cast<size_t>(std::count(on.begin(), on.end(), true)), level);
    }
    std::printf("\n");
    // The text goes through "%s" and not in as the format, since a percent sign in it would
    // otherwise be read as a conversion. The messages at the end are printed the same way for that
    // reason.
    std::printf("%s", DescribeRoadAttributes(network).c_str());
    std::printf("restrictions:  %zu\n", network.restrictions.size());
    std::printf("city centres:  %zu\n", centres.size());
    std::printf("areas:         %zu\n", areas.size());
    std::printf("names:         %zu\n", DistinctNames(network, centres));
    std::printf("POIs:          %zu\n", pois.size());
    std::printf("%s", DescribeGuidance(guidance).c_str());
    std::printf("%s", DescribeHouseNumbers(network, skipped).c_str());
    PrintSkippedTags(skipped);
    PrintLeftOut(skipped);
    for (const std::string& message : skipped.messages)
        std::printf("  %s\n", message.c_str());
}
}  // namespace MapBuilder
