#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The words of the host's map matching command after "match":
//
//   match TRACE.nmea [--svg OUT.svg]
//
// The first word after them starts the host's folders.
namespace MorvaHost
{
struct MatchArguments
{
    std::string trace;    // the NMEA log matched
    std::string svgFile;  // the matched roads drawn over the trace, when given
};

struct MatchWords
{
    MatchArguments arguments;
    size_t used = 0;    // words taken from the list
    std::string error;  // empty when the words make the command
};

MatchWords ReadMatchWords(const std::vector<std::string>& words);

// The command with its words, as the usage text shows it.
extern const char* const kMatchUsage;
}  // namespace MorvaHost
