#pragma once

#include "Support/Log/CLogCapture.h"

#include <string>
#include <vector>

namespace ContextTest
{
// The engine's steps of the phase ("start", "stop") as the log named them, in their order.
inline std::vector<std::string> EngineSteps(CLogCapture& log, const std::string& phase)
{
    const std::string prefix = "D Engine " + phase + ": ";
    std::vector<std::string> steps;
    for (const std::string& line : log.Lines())
        if (line.rfind(prefix, 0) == 0)
            steps.push_back(line.substr(prefix.size()));
    return steps;
}
}  // namespace ContextTest
