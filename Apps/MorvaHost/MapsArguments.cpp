/*
 * Turns the words after "maps" into an action, its package ids and a server. A table gives the
 * spelling of an action and how many ids it takes, so the parser needs no branch per action. On a
 * mistake it returns early with error set and used still 0.
 */
#include "MorvaHost/MapsArguments.h"

#include <array>
#include <utility>

namespace MorvaHost
{
const char* const kMapsUsage = "maps list|install ID|update [ID...]|uninstall ID|load ID...|unload ID... --server URL";

namespace
{
using EAction = MapsArguments::EAction;

// One row per action; both id bounds are inclusive.
struct ActionWords
{
    const char* word;
    EAction action;
    size_t fewestIds;
    size_t mostIds;
};

// SIZE_MAX stands for no upper limit on the ids. A new action needs a row here and a case in
// RunMapsCommand.
constexpr std::array kActions{
    ActionWords{"list", EAction::List, 0, 0},           ActionWords{"install", EAction::Install, 1, 1},
    ActionWords{"update", EAction::Update, 0, SIZE_MAX}, ActionWords{"uninstall", EAction::Uninstall, 1, 1},
    ActionWords{"load", EAction::Load, 1, SIZE_MAX},     ActionWords{"unload", EAction::Unload, 1, SIZE_MAX},
};
}  // namespace

MapsWords ReadMapsWords(const std::vector<std::string>& words)
{
    MapsWords read;
    const ActionWords* action = nullptr;
    for (const ActionWords& candidate : kActions)
    {
        if (!words.empty() && words[0] == candidate.word)
            action = &candidate;
    }
    if (action == nullptr)
    {
        read.error = std::string("maps needs what to do: ") + kMapsUsage;
        return read;
    }
    read.arguments.action = action->action;
    size_t next = 1;
    for (; next < words.size() && words[next] != "--server"; ++next)
    {
        // An empty word or another option ends the ids; the --server check below then refuses it.
        if (words[next].empty() || words[next].starts_with("--"))
            break;
        read.arguments.packageIds.push_back(words[next]);
    }
    const size_t ids = read.arguments.packageIds.size();
    if (ids < action->fewestIds || ids > action->mostIds)
    {
        read.error = "maps " + std::string(action->word) + " takes " +
                     (action->mostIds == 0 ? std::string("no package id") : ids > action->mostIds
                                                                               ? std::string("one package id")
                                                                               : std::string("a package id")) +
                     ": " + kMapsUsage;
        return read;
    }
    // The length is tested first, so neither index can run past the list.
    if (next + 1 >= words.size() || words[next] != "--server" || words[next + 1].empty())
    {
        read.error = std::string("maps needs the content server: --server URL: ") + kMapsUsage;
        return read;
    }
    read.arguments.server = words[next + 1];
    // For "install deu --server URL" next is 2, so used becomes 4.
    read.used = next + 2;
    return read;
}
}  // namespace MorvaHost
