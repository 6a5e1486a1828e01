/*
 * Loads a recorded reply whole, as the text a server would send.
 */
#pragma once

#include "Support/Environment/BuildPaths.h"

#include <fstream>
#include <iterator>
#include <string>

// A recorded answer of the incidents service (Tests/OnlineServices/OnlineIncidents/Replies).
inline std::string RecordedIncidents(const std::string& name)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream file(MorvaTest::SourceFolder() / "Tests/OnlineServices/OnlineIncidents/Replies" / name);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
