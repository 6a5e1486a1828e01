#pragma once

#include <filesystem>
#include <string>

// Which map a drive golden is driven on, by the golden's name.
namespace MorvaTest
{
// The extract a golden is driven on, by its name ("NorthBayreuthLanes" on "north-bayreuth", "MonacoGuidance…" on
// the "monaco-guidance" map); empty for the graded grid and the picture maps, which come from no extract.
std::string DriveGoldenExtract(const std::string& golden);
// The folder of the maps the build made from the extract ("monaco" the default map, "monaco-guidance" the guidance
// map).
std::filesystem::path ExtractMaps(const std::string& extract);
}  // namespace MorvaTest
