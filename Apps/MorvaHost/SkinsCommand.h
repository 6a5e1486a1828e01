#pragma once

#include <string>

// The host's skins command: the skin configuration of the resources folder ("res/skin/skin_config.xml"), the sets it
// names with their parents, the active ones, and every object the active sets resolve, each with its class and the
// set that answers it:
//
//   MorvaHost skins [--set NAME]      ("default" unless a set is named)
namespace MorvaHost
{
// False when the configuration cannot be read, the set is unknown, or an object of the active sets does not load.
bool ListSkins(const std::string& set);
}  // namespace MorvaHost
