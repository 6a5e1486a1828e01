/*
 * Finds an extract's built map and source file through the build's paths, and copies the map's
 * folders into a test's maps folder.
 */
#include "Support/Environment/BuiltExtracts.h"

#include "Support/Environment/BuildPaths.h"

#include <stdexcept>

namespace MorvaTest
{
void CopyBuiltMaps(const BuiltExtract& extract, const std::filesystem::path& maps)
{
    const std::filesystem::path built = ExtractMapsFolder(extract.name);
    // Checked before the target is made, so a missing map leaves no empty folder behind.
    if (!std::filesystem::exists(built))
        throw std::runtime_error("no map built in " + built.string());
    std::filesystem::create_directories(maps);
    // The code is matched as a prefix: "mco" takes "mco" and also "mco.osm.2016.03".
    for (const auto& folder : std::filesystem::directory_iterator(built))
        if (const std::string name = folder.path().filename().string(); name.starts_with(extract.code) || name == "wcl")
            std::filesystem::copy(folder.path(), maps / folder.path().filename(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::skip_existing);
}

std::filesystem::path ExtractFile(const BuiltExtract& extract)
{
    return SourceFolder() / "Data/osm" / (std::string(extract.name) + ".osm.pbf");
}
}  // namespace MorvaTest
