/*
 * Prepares what is drawn over a matched trace. ReadMatchedRoads fetches the points of the report's
 * roads into a map by id, and MatchOverlay then builds a path from each chain and a mark for each
 * unexplained stretch. The reading has to come first, as the overlay looks roads up without asking
 * the reader. Road points come in the map's order, so ChainLine turns them to follow the drive.
 */
#include "MorvaHost/MatchPicture.h"

#include "MorvaHost/TakeInTime.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace MorvaHost
{
namespace
{
// One stretch's roads after the other's in turn, so that where two meet each can be told.
constexpr const char* kMatchedColours[] = {"#0b8a3e", "#8e3bb5"};
constexpr const char* kUnexplainedColour = "#e07b00";

using Points = std::vector<Library::LONGPOSITION>;

// The roads of a chain as one line in driving order: each road turned to begin where the one before ends.
Points ChainLine(const std::vector<ReportedRoad>& chain, const RoadLines& lines)
{
    // Copies, because roads may be reversed here while the shared lines stay as read. A road
    // missing from the lines makes at() throw.
    std::vector<Points> roads;
    for (const ReportedRoad& road : chain)
        roads.push_back(lines.at(road.id));
    // Needs roads with at least one point, which ReadMatchedRoads ensures by throwing on empty
    // geometry.
    const auto meets = [](const Points& road, const Library::LONGPOSITION& end)
    { return road.front() == end || road.back() == end; };
    // The first road runs towards the second.
    if (roads.size() > 1 && meets(roads[1], roads[0].front()) && !meets(roads[1], roads[0].back()))
        std::reverse(roads[0].begin(), roads[0].end());
    Points line;
    for (Points& road : roads)
    {
        // Roads B-A and B-C show both steps: the first was turned to A-B above, and the second
        // already starts at B and stays. The line becomes A, B, B, C, with the joint in it twice.
        if (!line.empty() && road.back() == line.back())
            std::reverse(road.begin(), road.end());
        line.insert(line.end(), road.begin(), road.end());
    }
    return line;
}
}  // namespace

RoadLines ReadMatchedRoads(MapReader::ISDKMapReader& reader, const MatchReport& report)
{
    RoadLines lines;
    for (const ReportedStretch& stretch : report.stretches)
        for (const std::vector<ReportedRoad>& chain : stretch.chains)
            for (const ReportedRoad& road : chain)
            {
                // A road driven more than once is in several places of the report but is read
                // once.
                if (lines.contains(road.id))
                    continue;
                const std::shared_ptr<MapReader::IRoadSimple> read =
                    TakeInTime(reader.GetSimpleRoad(road.id), "the map reader");
                const auto geometry = read ? read->GetGeometry() : nullptr;
                // Throwing here keeps the map complete; a road left out would fail later in
                // ChainLine with a less telling error.
                if (!geometry || geometry->empty())
                    throw std::runtime_error("a matched road cannot be read");
                lines.emplace(road.id, *geometry);
            }
    return lines;
}

// Path ids count stretches and chains from 1. In a report of two stretches, the first of three
// chains in the second gets "matched-2-1", the legend "roads matched, stretch 2" and the second
// colour.
PictureOverlay MatchOverlay(const MatchReport& report, const std::vector<Library::LONGPOSITION>& trace,
                            const RoadLines& lines)
{
    PictureOverlay overlay;
    for (size_t s = 0; s < report.stretches.size(); ++s)
    {
        const std::vector<std::vector<ReportedRoad>>& chains = report.stretches[s].chains;
        for (size_t c = 0; c < chains.size(); ++c)
        {
            std::string id = "matched-" + std::to_string(s + 1);
            std::string legend = "roads matched";
            if (report.stretches.size() > 1)
                legend += ", stretch " + std::to_string(s + 1);
            if (chains.size() > 1)
                id += "-" + std::to_string(c + 1);
            // The colour follows the stretch and not the chain, so the chains of one stretch look
            // alike.
            overlay.paths.push_back(
                {std::move(id), std::move(legend), kMatchedColours[s % 2], ChainLine(chains[c], lines)});
        }
    }
    // The first fix serves as index into the trace; at() throws if the trace is shorter than the
    // one reported on.
    for (const UnexplainedStretch& stretch : report.unexplained)
        overlay.marks.push_back({"unexplained-" + std::to_string(stretch.firstFix),
                                 "no road explains fixes " + std::to_string(stretch.firstFix) + " to " +
                                     std::to_string(stretch.lastFix),
                                 kUnexplainedColour, trace.at(stretch.firstFix)});
    return overlay;
}
}  // namespace MorvaHost
