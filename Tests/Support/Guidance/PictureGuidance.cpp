/*
 * Retells a drive log's instructions as short texts that a test can compare with a drawn map.
 * SaidOnPicture walks the log line by line: the position of an instruction gives the letter of a
 * drawn junction, the letter gives the arrows on the road into it, and the lanes spoken are laid
 * over those arrows. JunctionKind puts the junction's type and info numbers into words. Nothing is
 * kept between calls, so the result depends on the log and the drawing alone.
 */
#include "Support/Guidance/PictureGuidance.h"

#include "Support/Guidance/LoggedJunctions.h"
#include "Support/Guidance/OsmTurnLanes.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace MorvaTest
{
namespace
{
// Drawn positions are compared in these units too, x as longitude and y as latitude, so 5 m is
// about 4.5 units northwards.
constexpr double kMetresPerUnit = 1.11319;  // of latitude, 1e-5 degree
constexpr double kSameJunctionMetres = 5;

// Junction types of the route model (Routing::CJunctionBaseData), from 0.
constexpr const char* kTypes[] = {"no manoeuvre",     "the start",          "the end",    "a waypoint",
                                  "a waypoint end",   "go straight on",     "bear left",  "turn left",
                                  "turn sharp left",  "make a U-turn left", "bear right", "turn right",
                                  "turn sharp right", "make a U-turn right"};
// These types follow straight on the 14 entries of kTypes, whose place in the array is the type
// number; an entry added or moved there shifts the names of those after it.
constexpr int kRoundaboutFirst = 14;  // to 29, by compass direction, right- then left-hand traffic
constexpr int kRoundaboutLast = 29;
// Junction infos, from 1.
constexpr const char* kInfos[] = {"keep left",
                                  "keep right",
                                  "roundabout",
                                  "roundabout exit",
                                  "roundabout enter",
                                  "ferry",
                                  "waypoint",
                                  "if possible",
                                  "internal",
                                  "exit",
                                  "motorway",
                                  "stop",
                                  "keep the left lane",
                                  "keep the second left lane",
                                  "keep the third left lane",
                                  "keep the right lane",
                                  "keep the second right lane",
                                  "keep the third right lane",
                                  "roundabout in exit"};

// The letter of the junction drawn within kSameJunctionMetres of the degrees; '?' for none.
char LetterAt(const BuiltMaps::Drawing& drawing, const std::string& degrees)
{
    double latitude = 0;
    double longitude = 0;
    // Latitude comes first in the text; an empty or half-read position ends here as '?'.
    if (std::sscanf(degrees.c_str(), "%lf,%lf", &latitude, &longitude) != 2)
        return '?';
    for (const BuiltMaps::DrawnJunction& junction : drawing.junctions)
    {
        // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees north 8
        // units east are about 4.5 m and still match, while 8 units north are 8.9 m and do not.
        const double east =
            (longitude * 1e5 - junction.position.x) * kMetresPerUnit * std::cos(latitude * std::numbers::pi / 180);
        const double north = (latitude * 1e5 - junction.position.y) * kMetresPerUnit;
        // The first junction in drawing order within reach wins, not the nearest, so drawn
        // junctions need to lie further apart than this.
        if (std::hypot(east, north) <= kSameJunctionMetres)
            return junction.letter;
    }
    return '?';
}

// The lanes drawn on the road into the junction of the letter; empty for none.
std::string LanesInto(const BuiltMaps::Drawing& drawing, char letter)
{
    std::string lanes;
    for (const BuiltMaps::DrawnRoad& road : drawing.roads)
    {
        // A road can be drawn from either end: its forward lanes lead into its "to" junction, its
        // backward lanes into its "from" junction.
        for (const std::string* drawn :
             {road.to == letter ? &road.forward.lanes : nullptr, road.from == letter ? &road.backward.lanes : nullptr})
        {
            if (!drawn || drawn->empty())
                continue;
            // Roads without lanes may join here in any number; with two that have lanes, the log
            // line alone would not tell which one the route came in on.
            if (!lanes.empty())
                throw std::invalid_argument(std::string("two drawn roads bring lanes into ") + letter);
            lanes = *drawn;
        }
    }
    return lanes;
}

// The texts of the fields name="..." of the line, up to its audio, their doubled quotes undone.
std::vector<std::string> QuotedFields(const std::string& line, const std::string& name)
{
    // The leading space and the opening quote make the whole field name match, not the tail of a
    // longer one.
    const std::string opening = " " + name + "=\"";
    // Without an audio field this is npos, and the whole line is searched.
    const size_t audio = line.find(" audio=\"");
    std::vector<std::string> texts;
    for (size_t at = line.find(opening); at != std::string::npos && at < audio; at = line.find(opening, at + 1))
    {
        std::string text;
        for (size_t c = at + opening.size(); c < line.size(); ++c)
        {
            // A quote ends the text only when no second quote follows it. From A ""B""" the first
            // two pairs each give one quote and the last closes, which leaves A "B".
            if (line[c] == '"' && (c + 1 >= line.size() || line[c + 1] != '"'))
                break;
            if (line[c] == '"')
                ++c;
            text += line[c];
        }
        texts.push_back(text);
    }
    return texts;
}
}  // namespace

std::string JunctionKind(int type, int info)
{
    // Type 11 with info 10 gives "turn right, exit", type 20 gives "the roundabout", and type 33
    // keeps its number.
    std::string kind = type >= 0 && type < static_cast<int>(std::size(kTypes)) ? kTypes[type]
                       : type >= kRoundaboutFirst && type <= kRoundaboutLast   ? "the roundabout"
                                                                               : "type " + std::to_string(type);
    // Infos count from 1, hence the index one lower; 0 adds nothing, and a number outside the
    // table is written out.
    if (info >= 1 && info <= static_cast<int>(std::size(kInfos)))
        kind += std::string(", ") + kInfos[info - 1];
    else if (info != 0)
        kind += ", info " + std::to_string(info);
    return kind;
}

std::string LoggedKind(const std::string& line)
{
    int type = 0;
    int info = 0;
    // The instruction's field is tried first; one that does not read as two numbers with a slash
    // between is passed over for the next.
    for (const char* field : {"junction", "type"})
    {
        if (std::sscanf(LogField(line, field).c_str(), "%d/%d", &type, &info) == 2)
            return JunctionKind(type, info);
    }
    return "no junction";
}

std::string SpokenLanes(const std::string& lanes, const std::string& arrows)
{
    size_t count = 0;
    size_t take = 0;
    size_t left = 0;
    if (std::sscanf(lanes.c_str(), "%zu/%zu/%zu", &count, &take, &left) != 3)
        return "lanes \"" + lanes + "\" that do not read";
    // Empty parts count as lanes, so a lane drawn without arrows still takes its place in the
    // count.
    const std::vector<std::string> drawn = TurnLaneParts(arrows, '|');
    if (drawn.size() != count)
        return std::to_string(count) + " lanes spoken where " + std::to_string(drawn.size()) + " are drawn";
    std::string notation;
    for (size_t lane = 0; lane < count; ++lane)
    {
        // The lanes to take are one unbroken run after those on the left: 3/1/2 leaves lanes 0 and
        // 1 false and makes lane 2 true.
        const bool taken = lane >= left && lane < left + take;
        notation += (lane == 0 ? "" : " ") + (drawn[lane].empty() ? std::string("none") : drawn[lane]) +
                    (taken ? ":true" : ":false");
    }
    return notation;
}

std::vector<std::string> SaidOnPicture(const std::string& log, const BuiltMaps::Drawing& drawing)
{
    std::vector<std::string> said;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        // Instructions that name no junction are left out, as they have no place on the picture.
        if (line.find(" instruction say=") == std::string::npos || LogField(line, "junction").empty())
            continue;
        const char letter = LetterAt(drawing, LogField(line, "at"));
        std::string text = "say=" + LogField(line, "say") + " " + LoggedKind(line) + " at " + letter;
        const std::string lanes = LogField(line, "lanes");
        // The drawn lanes are looked up even when the instruction speaks none, so a junction with
        // two laned roads into it throws either way.
        const std::string arrows = letter == '?' ? std::string() : LanesInto(drawing, letter);
        // Lanes drawn but not spoken add nothing to the text; lanes spoken where none are drawn
        // keep their raw numbers.
        if (!lanes.empty() && !arrows.empty())
            text += " lanes=" + SpokenLanes(lanes, arrows);
        else if (!lanes.empty())
            text += " lanes=" + lanes + " where none are drawn";
        for (const std::string& sign : QuotedFields(line, "sign"))
            text += " sign=\"" + sign + "\"";
        said.push_back(text);
    }
    return said;
}
}  // namespace MorvaTest
