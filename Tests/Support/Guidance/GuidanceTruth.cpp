/*
 * Reads a drive log line by line, keeps the latest published lanes, signs, roads and vehicle
 * position, and tests what instructions, exits lists and lane pictures claim against them. Small
 * readers turn a line's fields into values; several move a cursor `at` past what they read, so
 * they must be called in the order of the text. Instructions are checked as they are read, while
 * exits and pictures wait until the lines of their moment are all in. Whether an exit ever stood
 * on a sign is settled after the last line. Findings gather in the returned GuidanceTruth, which
 * Describe turns into text.
 */
#include "Support/Guidance/GuidanceTruth.h"

#include "DriveReplay/DriveRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace MorvaTest
{
namespace
{
// A text the drive log quotes, its quotes doubled, read from the quote at `at`; `at` ends past the closing quote.
std::string ReadQuoted(const std::string& text, size_t& at)
{
    std::string read;
    for (++at; at < text.size(); ++at)
    {
        if (text[at] != '"')
            read += text[at];
        else if (at + 1 < text.size() && text[at + 1] == '"')
            read += text[++at];
        else
            break;
    }
    // Without a closing quote `at` ends one past the size, so callers test at < size() before they
    // look at the next character.
    ++at;
    return read;
}

// A road as the log writes it: "-" or a bracketed id, which holds spaces and brackets of its own.
std::string ReadRoad(const std::string& text, size_t& at)
{
    const size_t start = at;
    if (at < text.size() && text[at] == '[')
    {
        // Counting the depth lets an id nest: of "[12 [a]]|-*-" the first "]" brings the depth
        // from 2 to 1, the second to 0, and `at` stops on the "|".
        for (int depth = 0; at < text.size();)
        {
            depth += text[at] == '[' ? 1 : text[at] == ']' ? -1 : 0;
            ++at;
            if (depth == 0)
                break;
        }
    }
    else
    {
        while (at < text.size() && text[at] != ' ' && text[at] != '|')
            ++at;
    }
    return text.substr(start, at - start);
}

// The number at `at`, which may be the text's end at most. Where no number stands, strtod reads
// nothing: the result is 0 and `at` stays put.
double ReadNumber(const std::string& text, size_t& at)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str() + at, &end);
    at = static_cast<size_t>(end - text.c_str());
    return value;
}

// One event line in three parts: "t=420 route R1 parts=1" has the time "420", the kind "route" and
// the fields "R1 parts=1". The time stays text, as it is only compared and printed.
struct Line
{
    std::string time;
    std::string kind;
    std::string fields;
};

// An empty kind marks a line that is no event; the caller skips it. The fields start without a
// space, which Field has to make up for.
Line Split(const std::string& line)
{
    const size_t kindAt = line.find(' ');
    if (line.rfind("t=", 0) != 0 || kindAt == std::string::npos)
        return {};
    const size_t fieldsAt = line.find(' ', kindAt + 1);
    if (fieldsAt == std::string::npos)
        return {line.substr(2, kindAt - 2), line.substr(kindAt + 1), {}};
    return {line.substr(2, kindAt - 2), line.substr(kindAt + 1, fieldsAt - kindAt - 1), line.substr(fieldsAt + 1)};
}

// The spoken form of one road's lanes: how many, how many highlighted, and how many lie left of the highlighted
// ones (lanes are written from the rightmost).
struct SpokenLanes
{
    int count = 0;
    int take = 0;
    int onLeft = 0;
    bool operator==(const SpokenLanes&) const = default;
};

// Count, take and left in the order in which ReadInstruction parses an instruction's lanes field,
// so that a violation shows both sides alike.
std::string Text(const SpokenLanes& lanes)
{
    return std::to_string(lanes.count) + "/" + std::to_string(lanes.take) + "/" + std::to_string(lanes.onLeft);
}

SpokenLanes FromPicture(const std::string& lanes)
{
    SpokenLanes spoken{static_cast<int>(lanes.size()), 0, 0};
    const size_t last = lanes.rfind('*');
    for (const char lane : lanes)
        spoken.take += lane == '*' ? 1 : 0;
    // The last * is the leftmost highlighted lane, so what follows it lies to its left: "**-"
    // gives 3/2/1. With none highlighted, all lanes count as left: "--" gives 2/0/2.
    spoken.onLeft = last == std::string::npos ? spoken.count : spoken.count - static_cast<int>(last) - 1;
    return spoken;
}

// "active=1 at=12.0 ROAD|-*- ROAD|**": per road its lanes; none for "none".
std::map<std::string, std::string> ReadLanes(const std::string& fields)
{
    std::map<std::string, std::string> roads;
    size_t at = fields.find(" at=");
    if (at == std::string::npos)
        return roads;
    // Skips the value of at= to the space before the first road; with no road after it, the result
    // stays empty.
    at = fields.find(' ', at + 1);
    while (at != std::string::npos && at + 1 < fields.size())
    {
        ++at;
        const std::string road = ReadRoad(fields, at);
        if (at >= fields.size() || fields[at] != '|')
            break;
        const size_t end = fields.find(' ', at);
        roads[road] = fields.substr(at + 1, (end == std::string::npos ? fields.size() : end) - at - 1);
        // Back on the space before the next road, or npos after the last, which ends the loop.
        at = end;
    }
    return roads;
}

struct Sign
{
    std::vector<std::pair<std::string, std::string>> elements;  // kind and text, line breaks left out
    double distance = 0.0;
};

// "count=N [kind="text" / kind="text"(shield)]@distance p=.. [..]@..".
std::vector<Sign> ReadSigns(const std::string& fields)
{
    std::vector<Sign> signs;
    // Each turn searches on from where the last sign ended, so a " [" inside a quoted text already
    // read is not taken for a new sign.
    for (size_t at = fields.find(" ["); at != std::string::npos; at = fields.find(" [", at))
    {
        Sign& sign = signs.emplace_back();
        at += 2;
        while (at < fields.size() && fields[at] != ']')
        {
            if (fields[at] == ' ' || fields[at] == '/')
            {
                ++at;
                continue;
            }
            const size_t equals = fields.find('=', at);
            // A field that is not kind="text" ends the reading: the signs so far are returned, the
            // last with the elements it had and a distance of 0.
            if (equals == std::string::npos || equals + 1 >= fields.size() || fields[equals + 1] != '"')
                return signs;
            const std::string kind = fields.substr(at, equals - at);
            at = equals + 1;
            sign.elements.emplace_back(kind, ReadQuoted(fields, at));
            if (at < fields.size() && fields[at] == '#')
                ReadNumber(fields, ++at);
            if (at < fields.size() && fields[at] == '(')
            {
                // The bracket after a text is skipped, not kept. Quoted texts in it are read as
                // such, since a ")" between quotes does not close it.
                while (at < fields.size() && fields[at] != ')')
                    fields[at] == '"' ? static_cast<void>(ReadQuoted(fields, at)) : static_cast<void>(++at);
                ++at;
            }
        }
        // `at` is on the closing "]" here; a sign without an @ after it keeps the distance 0.
        if (at + 1 < fields.size() && fields[at + 1] == '@')
        {
            at += 2;
            sign.distance = ReadNumber(fields, at);
        }
    }
    return signs;
}

struct Exit
{
    std::string number;
    std::string name;
    double distance = 0.0;
};

// "count=N "number" "name"@distance ...".
std::vector<Exit> ReadExits(const std::string& fields)
{
    std::vector<Exit> exits;
    for (size_t at = fields.find(" \""); at != std::string::npos; at = fields.find(" \"", at))
    {
        Exit& exit = exits.emplace_back();
        ++at;
        exit.number = ReadQuoted(fields, at);
        // `at` is on the space between the two texts. An exit with no second text stays in the
        // list with an empty name, and the reading ends there.
        if (at + 1 >= fields.size() || fields[at + 1] != '"')
            break;
        ++at;
        exit.name = ReadQuoted(fields, at);
        if (at < fields.size() && fields[at] == '@')
            exit.distance = ReadNumber(fields, ++at);
    }
    return exits;
}

// The value up to the next space, so it suits only unquoted values; none when the field is
// missing. The first match counts.
std::optional<std::string> Field(const std::string& fields, const std::string& name)
{
    const std::string key = " " + name + "=";
    const size_t at = (" " + fields).find(key);
    if (at == std::string::npos)
        return std::nullopt;
    // The space put in front lets the first field match as well, and shifts places by one. In
    // "say=early in=120" the key " in=" is found at 10 of the longer text, and 10 + 4 - 1 = 13 is
    // where "120" starts in the fields.
    const size_t start = at + key.size() - 1;
    return fields.substr(start, fields.find(' ', start) - start);
}

// What an instruction line claims. Without lanes it makes no lanes claim, which differs from
// speaking of 0 lanes; `in` is the metres to the junction.
struct Instruction
{
    std::optional<SpokenLanes> lanes;
    std::vector<std::string> numbers;
    std::vector<std::string> signs;
    double in = 0.0;
};

Instruction ReadInstruction(const std::string& fields)
{
    Instruction instruction;
    if (const std::optional<std::string> in = Field(fields, "in"))
        instruction.in = std::atof(in->c_str());
    if (const std::optional<std::string> lanes = Field(fields, "lanes"))
    {
        SpokenLanes spoken;
        // All three numbers must parse; otherwise the instruction counts as one that speaks no
        // lanes.
        if (std::sscanf(lanes->c_str(), "%d/%d/%d", &spoken.count, &spoken.take, &spoken.onLeft) == 3)
            instruction.lanes = spoken;
    }
    // The quoted fields come last: numbers, then sign texts.
    for (size_t at = fields.find(" number=\"") < fields.find(" sign=\"") ? fields.find(" number=\"")
                                                                         : fields.find(" sign=\"");
         at != std::string::npos && at < fields.size();)
    {
        // `at` is on the space before a field's name at each turn. A missing field's npos is the
        // largest value, so the comparison above picks the one that is there, and npos when both
        // are missing.
        const size_t equals = fields.find('=', at);
        const std::string name = fields.substr(at + 1, equals - at - 1);
        // The sentence heard, audio="...", follows them.
        if (name != "number" && name != "sign")
            break;
        const bool number = name == "number";
        at = equals + 1;
        (number ? instruction.numbers : instruction.signs).push_back(ReadQuoted(fields, at));
        if (at >= fields.size() || fields[at] != ' ')
            break;
    }
    return instruction;
}

// Quotes each text so that an empty one or one with spaces can be told in a violation; no texts
// give "[]".
std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "\"" : " \"") + text + "\"";
    return "[" + joined + "]";
}

// Per road of a lane picture its lanes from the rightmost, * highlighted and - not, as a lanes line writes them.
std::map<std::string, std::string> ReadPicture(const std::string& svg)
{
    std::map<std::string, std::string> roads;
    const std::string roadTag = "<g class=\"road\" data-road=\"";
    for (size_t at = svg.find(roadTag); at != std::string::npos;)
    {
        const size_t idAt = at + roadTag.size();
        std::string id = svg.substr(idAt, svg.find('"', idAt) - idAt);
        // &amp; must come last: "&amp;lt;" stands for the text "&lt;", and replaced first it would
        // go on to become "<".
        for (const auto& [escaped, plain] :
             {std::pair<std::string, std::string>{"&quot;", "\""}, {"&lt;", "<"}, {"&amp;", "&"}})
            for (size_t found = id.find(escaped); found != std::string::npos; found = id.find(escaped, found + 1))
                id.replace(found, escaped.size(), plain);
        const size_t next = svg.find(roadTag, idAt);
        std::string& lanes = roads[id];
        const std::string laneTag = "<g class=\"lane";
        // A lane belongs to the road whose tag comes before it, so the search stops at the next
        // road's tag. For the last road that is npos, which also ends the loop once no lane is
        // left.
        for (size_t lane = svg.find(laneTag, idAt); lane < next; lane = svg.find(laneTag, lane + 1))
        {
            const bool highlighted = svg.compare(lane + laneTag.size(), 13, " highlighted\"") == 0;
            const size_t numberAt = svg.find("data-lane=\"", lane);
            const size_t number =
                numberAt == std::string::npos ? 0 : std::strtoul(svg.c_str() + numberAt + 11, nullptr, 10);
            // Lane numbers start at 1, and this bound keeps a bad one from growing the text
            // without limit. One bad number gives up the whole picture, which then reads as
            // showing nothing.
            if (number == 0 || number > 64)
                return {};
            // Lanes may come in any order. A number the picture leaves out stays "?", which
            // differs from both * and -: lanes 1 and 3 alone give "-?*", and no result line of *
            // and - matches that.
            lanes.resize(std::max(lanes.size(), number), '?');
            lanes[number - 1] = highlighted ? '*' : '-';
        }
        at = next;
    }
    return roads;
}

// An exit this close to a junction of the route is where the route leaves the motorway.
constexpr double kExitOnTheRoute = 10.0;  // metres

// Allows 1 m plus 1 % of the larger: for 500 and 505 m the limit is 6.05 m, so they agree, while
// 500 and 507 m do not.
bool SameDistance(double a, double b)
{
    return std::fabs(a - b) <= 1.0 + 0.01 * std::max(std::fabs(a), std::fabs(b));
}
}  // namespace

// One pass over the log with the state below; a line changes it only for the lines after it,
// except for exits and pictures, which see the state at the end of their moment.
GuidanceTruth CheckGuidanceTruth(const std::string& log, const std::filesystem::path& pictures)
{
    GuidanceTruth truth;
    std::string vehicleRoad = "-";
    // By the junction's place, the road into it, from the junction lines of the routes followed.
    std::map<std::string, std::string> roadsInto;
    std::map<std::string, std::string> lanes;
    // Kept as written beside the parsed lanes, because a picture names its result by the hash of
    // this text. Before the first lanes line that is the hash of "none".
    std::string lanesFields = "none";
    std::vector<std::string> pendingPictures;  // lanesvg lines of the moment
    std::vector<Sign> signs;
    // A log with no signs line at all cannot show an exit on a sign, so its exits are then not
    // judged.
    bool signsPublished = false;
    std::optional<double> vehicleAlong;  // metres along the route, at the latest fix
    std::vector<double> manoeuvres;      // metres along the route of its junctions, the end's left out
    // Each exit listed where the route leaves, with the line that first listed it, and those that stood on a sign.
    std::map<std::pair<std::string, std::string>, std::string> exits;
    // The underscore is needed, as `signed` is a keyword. An exit entered here once is settled for
    // the whole drive, however often it is listed.
    std::set<std::pair<std::string, std::string>> signed_;
    // An exit is listed again as the vehicle nears it; this keeps it to one distance difference,
    // the first.
    std::set<std::pair<std::string, std::string>> distancesReported;
    // The exits of the moment, checked against the signs once the moment's lines are all read.
    std::vector<Exit> pendingExits;
    std::string pendingTime;
    // Judges what the moment just ended left pending and empties both lists. It uses the signs and
    // lanes as they then stand, so within a moment an exits line may come before its signs line.
    const auto checkPending = [&]
    {
        for (const Exit& exit : pendingExits)
        {
            const auto key = std::make_pair(exit.number, exit.name);
            for (const Sign& sign : signs)
            {
                // A part the exit lacks counts as found, so an exit with only a name needs only
                // that name. Both flags start anew per sign: number and name must stand on the
                // same one.
                bool number = exit.number.empty();
                bool name = exit.name.empty();
                for (const auto& [kind, text] : sign.elements)
                {
                    number = number || (kind == "exitnumber" && text == exit.number);
                    name = name || (kind == "exitname" && text == exit.name);
                }
                if (!(number && name))
                    continue;
                signed_.insert(key);
                if (!SameDistance(sign.distance, exit.distance) && distancesReported.insert(key).second)
                {
                    std::ostringstream text;
                    text << "t=" << pendingTime << " exit \"" << exit.number << "\" \"" << exit.name << "\" at "
                         << exit.distance << " m, its sign at " << sign.distance << " m";
                    truth.differences.push_back(text.str());
                }
            }
        }
        pendingExits.clear();
        for (const std::string& picture : pendingPictures)
        {
            ++truth.checked;
            const Line line = Split(picture);
            const std::optional<std::string> file = Field(line.fields, "file");
            // A missing result field differs from any hash, so it is a violation too. The drawing
            // is then not compared, as it belongs to another result.
            if (Field(line.fields, "result") != DriveReplay::TextHash(lanesFields))
            {
                truth.violations.push_back(picture + ": drawn from another result than the latest lanes line \"" +
                                           lanesFields + "\"");
                continue;
            }
            if (pictures.empty() || !file)
                continue;
            std::ifstream stream(pictures / *file);
            std::ostringstream svg;
            svg << stream.rdbuf();
            const std::map<std::string, std::string> drawn = ReadPicture(svg.str());
            // The stream is tested as well because an unreadable file gives no roads, which would
            // equal a result without lanes.
            if (!stream || drawn != lanes)
            {
                std::string shown;
                for (const auto& [road, highlighted] : drawn)
                    shown += " " + road + "|" + highlighted;
                truth.violations.push_back(picture + ": the picture shows" + (shown.empty() ? " nothing" : shown) +
                                           ", the result \"" + lanesFields + "\"");
            }
        }
        pendingPictures.clear();
    };

    std::istringstream stream(log);
    for (std::string text; std::getline(stream, text);)
    {
        const Line line = Split(text);
        if (line.kind.empty())
            continue;
        if (line.time != pendingTime)
        {
            // Must run before the new line is handled, or the old moment's exits and pictures
            // would be held against the new moment's signs and lanes.
            checkPending();
            pendingTime = line.time;
        }
        if (line.kind == "fix")
        {
            size_t at = line.fields.find(" road=");
            at = at == std::string::npos ? at : at + 6;
            // Read with ReadRoad and not Field, since an id may hold spaces and Field would cut it
            // at the first.
            vehicleRoad = at == std::string::npos ? std::string("-") : ReadRoad(line.fields, at);
            const std::optional<std::string> along = Field(line.fields, "along");
            // A fix without along= clears the place, so exits listed until the next fix that has
            // one are not taken as leaving the route.
            vehicleAlong = along ? std::optional<double>(std::atof(along->c_str())) : std::nullopt;
        }
        else if (line.kind == "junction")
        {
            const size_t into = line.fields.find(" road=");
            // The road is taken to the end of the line, spaces and all, so it has to be the last
            // field of a junction line.
            if (const std::optional<std::string> at = Field(line.fields, "at"); at && into != std::string::npos)
                roadsInto[*at] = line.fields.substr(into + 6);
            const std::optional<std::string> along = Field(line.fields, "along");
            if (along && Field(line.fields, "type") != "2/0")
                manoeuvres.push_back(std::atof(along->c_str()));
        }
        else if (line.kind == "lanes")
        {
            // Replaces the result whole: a road missing from the newest line has no lanes any
            // more, and "none" clears them all.
            lanes = ReadLanes(line.fields);
            lanesFields = line.fields;
        }
        else if (line.kind == "lanesvg")
            pendingPictures.push_back(text);
        else if (line.kind == "signs")
        {
            signs = ReadSigns(line.fields);
            signsPublished = true;
        }
        else if (line.kind == "exits")
        {
            // A later exits line of the same moment replaces the earlier one for the comparison
            // with the signs, while the exits noted below stay noted.
            pendingExits = ReadExits(line.fields);
            for (const Exit& exit : pendingExits)
            {
                // The list holds every exit ahead, the signs only those the route takes.
                const auto leaves = [&](double along)
                { return vehicleAlong && std::fabs(*vehicleAlong + exit.distance - along) < kExitOnTheRoute; };
                // With the vehicle at 1200 m and an exit 805 m ahead, the exit is at 2005 m: a
                // junction at 2000 m makes it one to check, one at 2020 m does not. emplace keeps
                // the first line that listed it.
                if (std::any_of(manoeuvres.begin(), manoeuvres.end(), leaves))
                    exits.emplace(std::make_pair(exit.number, exit.name), text);
            }
        }
        // A start is announced before the hints are read into it.
        else if (line.kind == "instruction" && line.fields != "none" && line.fields.rfind("say=start", 0) != 0)
        {
            const Instruction instruction = ReadInstruction(line.fields);
            if (instruction.lanes)
            {
                ++truth.checked;
                // The lanes of the road into the junction announced; in a log without junction lines, of the
                // vehicle's road.
                const std::optional<std::string> at = Field(line.fields, "at");
                // Both lines write the junction's place as at=, and the texts must be equal to
                // match; a place no junction line gave falls back to the vehicle's road.
                const auto into = at ? roadsInto.find(*at) : roadsInto.end();
                const std::string& road = into != roadsInto.end() ? into->second : vehicleRoad;
                const auto shown = lanes.find(road);
                if (shown == lanes.end())
                    truth.violations.push_back(text + ": lanes spoken, but the latest lanes result has none for " +
                                               road);
                else if (!(FromPicture(shown->second) == *instruction.lanes))
                    truth.violations.push_back(text + ": lanes " + Text(*instruction.lanes) + " spoken, the result |" +
                                               shown->second + " of " + road + " says " +
                                               Text(FromPicture(shown->second)));
            }
            // What should be spoken, gathered in the order of the signpost list: route texts as
            // numbers, exit names and places as sign texts. Other kinds, such as exitnumber, are
            // not expected in the instruction.
            std::vector<std::string> numbers;
            std::vector<std::string> texts;
            double farthest = 0.0;
            for (const Sign& sign : signs)
            {
                bool spoken = false;
                for (const auto& [kind, name] : sign.elements)
                {
                    if (kind == "route")
                        numbers.push_back(name);
                    if (kind == "exitname" || kind == "place")
                        texts.push_back(name);
                    spoken = spoken || kind == "route" || kind == "exitname" || kind == "place";
                }
                // Only signs that add something spoken count here, so a far sign with nothing but
                // an exit number raises no difference.
                farthest = spoken ? std::max(farthest, sign.distance) : farthest;
            }
            // Silence is checked too: an instruction that speaks no signs while the list has some
            // is a violation. Only with nothing on either side is there no claim to count.
            if (!instruction.numbers.empty() || !instruction.signs.empty() || !numbers.empty() || !texts.empty())
            {
                ++truth.checked;
                // Compares whole lists, so order and repeated texts matter.
                if (numbers != instruction.numbers || texts != instruction.signs)
                    truth.violations.push_back(text + ": spoken numbers " + Joined(instruction.numbers) +
                                               " and signs " + Joined(instruction.signs) +
                                               ", the latest signpost list has " + Joined(numbers) + " and " +
                                               Joined(texts));
                else if (farthest > instruction.in + 50.0 + 0.1 * instruction.in)
                {
                    // The sign may stand 50 m and a tenth of the distance beyond the junction: for
                    // one in 400 m the limit is 490 m, and a sign at 600 m is reported.
                    std::ostringstream difference;
                    difference << text << ": a sign " << farthest << " m ahead spoken for the junction in "
                               << instruction.in << " m";
                    truth.differences.push_back(difference.str());
                }
            }
        }
    }
    // No later time follows the last moment, so its exits and pictures have to be judged here,
    // before the exits are settled.
    checkPending();
    if (signsPublished)
    {
        // Counts each exit once, by number and name, not once per line that lists it.
        truth.checked += exits.size();
        for (const auto& [exit, first] : exits)
        {
            if (!signed_.count(exit))
                truth.violations.push_back(first + ": exit \"" + exit.first + "\" \"" + exit.second +
                                           "\" on no sign of the drive");
        }
    }
    return truth;
}

std::string Describe(const GuidanceTruth& truth)
{
    // The count of claims comes first, so a report without violations still shows whether there
    // was anything to check: "0 claims checked" means the log made none.
    std::string text = std::to_string(truth.checked) + " claims checked, " + std::to_string(truth.violations.size()) +
                       " violations, " + std::to_string(truth.differences.size()) + " differences\n";
    for (const std::string& violation : truth.violations)
        text += "violation: " + violation + "\n";
    for (const std::string& difference : truth.differences)
        text += "difference: " + difference + "\n";
    return text;
}
}  // namespace MorvaTest
