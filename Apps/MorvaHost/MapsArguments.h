#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The words of the host's map package commands after "maps", each against a content server given by its origin:
//
//   maps list --server URL
//   maps install ID --server URL
//   maps update [ID...] --server URL
//   maps uninstall ID --server URL
//   maps load ID... --server URL
//   maps unload ID... --server URL
//
// The first word after them starts the host's folders.
namespace MorvaHost
{
struct MapsArguments
{
    enum class EAction
    {
        List,
        Install,
        Update,
        Uninstall,
        Load,
        Unload,
    };
    EAction action = EAction::List;
    std::vector<std::string> packageIds;  // update: none for every package that has an update
    std::string server;
};

struct MapsWords
{
    MapsArguments arguments;
    size_t used = 0;    // words taken from the list
    std::string error;  // empty when the words make the command
};

MapsWords ReadMapsWords(const std::vector<std::string>& words);

// The commands with their words, as the usage text shows them.
extern const char* const kMapsUsage;
}  // namespace MorvaHost
