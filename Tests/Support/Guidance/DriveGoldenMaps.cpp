/*
 * Finds the extract for a golden's name by a table of name prefixes, and the folder of built maps
 * for an extract.
 */
#include "Support/Guidance/DriveGoldenMaps.h"

#include "Support/Environment/BuildPaths.h"

#include <utility>

namespace MorvaTest
{
std::string DriveGoldenExtract(const std::string& golden)
{
    // The first match wins, so "MonacoGuidance" must stand before "Monaco": swapped,
    // "MonacoGuidanceExits" would match "Monaco" and be given the wrong extract.
    for (const auto& [prefix, extract] : {std::pair<std::string, std::string>{"MonacoGuidance", "monaco-guidance"},
                                          {"Monaco", "monaco"},
                                          {"Andorra", "andorra"},
                                          {"Krems", "krems"},
                                          {"NorthBayreuth", "north-bayreuth"}})
    {
        if (golden.rfind(prefix, 0) == 0)
            return extract;
    }
    return {};
}

std::filesystem::path ExtractMaps(const std::string& extract)
{
    return extract == "monaco"            ? DefaultMapsFolder()
           : extract == "monaco-guidance" ? GuidanceMapsFolder()
                                          : ExtractMapsFolder(extract);
}
}  // namespace MorvaTest
