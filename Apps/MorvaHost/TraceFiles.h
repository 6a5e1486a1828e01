#pragma once

#include <filesystem>
#include <string>

// NMEA logs are engine files: their names are paths in the host's data folder (or its resources folder), and no
// name reaches outside those folders.
namespace MorvaHost
{
// The file the data folder would hold under the name; empty for a name that reaches outside it.
std::filesystem::path WrittenTrace(const std::string& trace);
// The data folder's file of that name, else the resources folder's; empty when neither holds one.
std::filesystem::path ExistingTrace(const std::string& trace);
}  // namespace MorvaHost
