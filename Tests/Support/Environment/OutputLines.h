#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace MorvaTest
{
// The lines of a text, without their line ends; a last line without one counts.
std::vector<std::string> LinesOf(const std::string& text);

// Runs a node script with its arguments (each quoted whole) and returns its output lines, error output included:
// a missing node or package shows as lines the caller does not expect, never as an empty success.
std::vector<std::string> RunNodeScript(const std::filesystem::path& script, const std::vector<std::string>& arguments);
}  // namespace MorvaTest
