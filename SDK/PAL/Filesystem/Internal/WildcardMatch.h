#pragma once

#include <string_view>

namespace PAL::Filesystem
{
// Whole name against whole pattern, case-sensitive: "?" is one character, "*" any run (the empty one too).
bool MatchesWildcard(std::string_view name, std::string_view pattern);
}  // namespace PAL::Filesystem
