/*
 * Writes the pairs to a file, runs the script over it and the extract, and reads one route from
 * each line it prints. The index of a pair goes out as its id and has to come back on the line at
 * the same place, which keeps answers matched to questions. A failed command, an unreadable line
 * or a wrong number of lines leaves a text in the answer's failure, so a caller looks there before
 * using the routes.
 */
#include "Support/RoutingGraph/PgRoutingPeer.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"

#include <cstdio>
#include <sstream>

namespace MorvaTest::RoutingGraph
{
namespace
{
// Five decimals keep every unit of 1e-5 degree: 1637000 becomes "16.37000".
std::string Degrees(int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", value / 1e5);
    return text;
}

// "id,from_vertex,to_vertex,from_snap_m,to_snap_m,length_m", the length empty for no path.
std::optional<PeerRoute> ParseRoute(const std::string& line, size_t id)
{
    PeerRoute route;
    unsigned long long lineId = 0;
    char comma[5] = {};
    std::istringstream in(line);
    in >> lineId >> comma[0] >> route.fromVertex >> comma[1] >> route.toVertex >> comma[2] >> route.fromSnapMetres >>
        comma[3] >> route.toSnapMetres >> comma[4];
    // The id must be the index of the pair expected next, so a skipped, repeated or reordered line
    // is refused.
    if (!in || lineId != id || std::string(comma, 5) != ",,,,,")
        return std::nullopt;
    // An empty length makes the read fail at the end of the line, which leaves metres unset; a
    // read that fails before the end is no length and refuses the line.
    double metres = 0;
    if (in >> metres)
        route.metres = metres;
    else if (!in.eof())
        return std::nullopt;
    return route;
}

// The command's output, and whether it exited with 0.
std::pair<std::string, bool> Run(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {"", false};
    // The output is read to its end before pclose waits for the command, which could otherwise
    // block on a full pipe.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    return {output, pclose(pipe) == 0};
}
}  // namespace

PeerAnswer AskPgRouting(const std::string& extractPath,
                        const std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>>& pairs)
{
    TempFolder folder;
    std::string text;
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const auto& [from, to] = pairs[i];
        text += std::to_string(i) + " " + Degrees(from.lX) + " " + Degrees(from.lY) + " " + Degrees(to.lX) + " " +
                Degrees(to.lY) + "\n";
    }
    folder.WriteFile("pairs", text);
    // Errors go to a file of their own, so that standard output holds route lines only and the
    // messages can be quoted in the failure.
    const auto [output, succeeded] = Run("'" + (SourceFolder() / "Tests/Routing/Peer/pgrouting.sh").string() + "' '" +
                                         extractPath + "' '" +
                                         folder.Path("pairs") + "' 2>'" + folder.Path("errors") + "'");
    PeerAnswer answer;
    if (!succeeded)
    {
        answer.failure = "pgrouting.sh failed: " + folder.ReadFile("errors");
        return answer;
    }
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
    {
        const std::optional<PeerRoute> route = ParseRoute(line, answer.routes.size());
        if (!route)
        {
            answer.routes.clear();
            answer.failure = "pgrouting.sh printed a line that is no route:\n" + output;
            return answer;
        }
        answer.routes.push_back(*route);
    }
    // Catches output that ends early: nothing printed for two pairs reads "answered 0 of 2 pairs".
    if (answer.routes.size() != pairs.size())
        answer.failure = "pgrouting.sh answered " + std::to_string(answer.routes.size()) + " of " +
                         std::to_string(pairs.size()) + " pairs:\n" + output;
    return answer;
}

std::string PrintMetres(const std::optional<double>& metres)
{
    return metres ? std::to_string(*metres) + " m" : "no path";
}
}  // namespace MorvaTest::RoutingGraph
