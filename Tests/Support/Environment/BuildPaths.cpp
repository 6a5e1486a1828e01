/*
 * Looks up the build's paths by name in a text file found above the running binary. The public
 * functions each ask BuildPath for one name, and it reads the file on first use and keeps the
 * result for the rest of the process. A missing file or name throws.
 */
#include "Support/Environment/BuildPaths.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace MorvaTest
{
namespace
{
constexpr const char* kPathsFile = "MorvaTestPaths.txt";

// The file's "name=path" lines, from the first folder above the running binary that holds it.
std::map<std::string, std::filesystem::path> ReadPaths()
{
    // The link names the binary itself, so the search does not depend on the working directory.
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe");
    for (std::filesystem::path folder = binary.parent_path();; folder = folder.parent_path())
    {
        std::ifstream file(folder / kPathsFile);
        if (file)
        {
            std::map<std::string, std::filesystem::path> paths;
            std::string line;
            while (std::getline(file, line))
            {
                // Split at the first equals sign, so a path may hold more of them: "a=b=c" gives
                // the name "a" and the path "b=c". Lines without one are skipped, and a repeated
                // name keeps its last path.
                const size_t equals = line.find('=');
                if (equals != std::string::npos)
                    paths[line.substr(0, equals)] = line.substr(equals + 1);
            }
            return paths;
        }
        // Tested after the root itself was tried. The root's parent is the root again, so without
        // this the loop would never end.
        if (folder == folder.root_path())
            throw std::runtime_error(std::string("no ") + kPathsFile + " above " + binary.string());
    }
}

std::filesystem::path BuildPath(const std::string& name)
{
    // Initialised once, even with several threads calling. If ReadPaths throws, nothing is kept
    // and the next call reads again.
    static const std::map<std::string, std::filesystem::path> paths = ReadPaths();
    const auto found = paths.find(name);
    if (found == paths.end())
        throw std::runtime_error(std::string(kPathsFile) + " gives no path \"" + name + "\"");
    return found->second;
}
}  // namespace

std::filesystem::path SourceFolder()
{
    return BuildPath("source");
}

std::filesystem::path DefaultMapsFolder()
{
    return BuildPath("default-maps");
}

std::filesystem::path GuidanceExtract()
{
    return BuildPath("guidance-extract");
}

std::filesystem::path GuidanceMapsFolder()
{
    return BuildPath("guidance-maps");
}

std::filesystem::path ExtractMapsFolder(const std::string& name)
{
    // Monaco's map lies in the host's default data; "krems" gives krems/maps below the
    // extract-maps path.
    return name == "monaco" ? DefaultMapsFolder() : BuildPath("extract-maps") / name / "maps";
}

std::filesystem::path FontsConfigFile()
{
    return BuildPath("fonts-config");
}

std::filesystem::path FontsFolder()
{
    return BuildPath("fonts-folder");
}

std::filesystem::path PictureFailuresFolder()
{
    return BuildPath("picture-failures");
}

std::filesystem::path HostProgram()
{
    return BuildPath("host");
}

std::filesystem::path ApiDemoProgram()
{
    return BuildPath("api-demo");
}

std::filesystem::path ApiDemoObjCProgram()
{
    return BuildPath("api-demo-objc");
}

std::filesystem::path ServicesProgram()
{
    return BuildPath("services");
}

std::filesystem::path ContentFolder()
{
    return BuildPath("content");
}

std::filesystem::path HostResources()
{
    return BuildPath("host-resources");
}

std::filesystem::path VorbisFileDecoder()
{
    return BuildPath("vorbisfile-decoder");
}
}  // namespace MorvaTest
