#pragma once

#include "Support/Environment/ScopedEnvironment.h"

#include <string>
#include <utility>
#include <vector>

namespace PalTest
{
using Variables = std::vector<std::pair<std::string, std::string>>;

// The variables that choose a transfer's proxy, each unset but those given: a test's transfers go where it says,
// whatever the machine's environment holds.
inline Variables ProxyVariables(const Variables& given = {})
{
    Variables variables;
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
        variables.emplace_back(name, "");
    variables.insert(variables.end(), given.begin(), given.end());
    return variables;
}
}  // namespace PalTest
