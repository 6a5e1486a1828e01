#pragma once

#include <optional>
#include <string>
#include <vector>

// The host's command line: a command and its words, then at most two folders, each an existing folder:
//
//   MorvaHost [COMMAND WORDS...] [RESOURCES-FOLDER [DATA-FOLDER]]
//   MorvaHost --help
//
// Without a command the host tours the maps. A word that is no command, no option of its command and no folder is
// refused, as is a command without its words.
//
//   const MorvaHost::HostCommandLine line = MorvaHost::ReadCommandLine({argv + 1, argv + argc});
//   if (!line.error.empty())
//       std::printf("%s\n%s", line.error.c_str(), MorvaHost::HostUsage().c_str());
namespace MorvaHost
{
struct HostCommandLine
{
    std::string command;  // empty for the tour
    std::vector<std::string> arguments;
    std::optional<std::string> resources;
    std::optional<std::string> data;
    bool help = false;  // --help or -h, among any words
    std::string error;  // empty when the words make a command line
};

HostCommandLine ReadCommandLine(const std::vector<std::string>& words);

// What the host does and the words it takes.
std::string HostUsage();
}  // namespace MorvaHost
