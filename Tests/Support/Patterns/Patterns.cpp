/*
 * Checks texts against regular expressions given as strings, compiling the pattern afresh in each
 * call; a malformed pattern throws std::regex_error.
 */
#include "Support/Patterns/Patterns.h"

#include <regex>

namespace MorvaTest
{
namespace
{
// Copies the groups into strings, because the match itself only points into the searched text.
MatchGroups GroupsOf(const std::smatch& match)
{
    MatchGroups groups;
    groups.reserve(match.size());
    for (const auto& group : match)
        groups.push_back(group.str());
    return groups;
}
}  // namespace

bool MatchesWhole(const std::string& text, const std::string& pattern)
{
    return std::regex_match(text, std::regex(pattern));
}

MatchGroups WholeMatch(const std::string& text, const std::string& pattern)
{
    std::smatch match;
    if (!std::regex_match(text, match, std::regex(pattern)))
        return {};
    return GroupsOf(match);
}

bool ContainsMatch(const std::string& text, const std::string& pattern)
{
    return std::regex_search(text, std::regex(pattern));
}

std::vector<MatchGroups> MatchesIn(const std::string& text, const std::string& pattern)
{
    // Needs a name because the iterators keep a pointer to it throughout the loop. Matches do not
    // overlap: "aa" is found twice in "aaaa".
    const std::regex expression(pattern);
    std::vector<MatchGroups> matches;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it)
        matches.push_back(GroupsOf(*it));
    return matches;
}
}  // namespace MorvaTest
