#pragma once

#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace AppsTest
{
// The demo laid out in a folder of the test's own (scripts/lay-out-api-demo.sh), as a device installs an application:
// its runs write there alone, so that tests, and other runs of the same build, never meet.
class DemoApplication
{
public:
    DemoApplication()
    {
        const std::filesystem::path build = MorvaTest::ApiDemoProgram().parent_path().parent_path().parent_path();
        const std::string command = "'" + (MorvaTest::SourceFolder() / "scripts" / "lay-out-api-demo.sh").string() +
                                    "' '" + build.string() + "' '" + m_folder.Path() + "' 2>&1";
        m_bLaidOut = std::system(command.c_str()) == 0;
    }

    // False when the folder could not be laid out.
    bool LaidOut() const { return m_bLaidOut; }
    std::filesystem::path Program() const { return m_folder.Path("MorvaApiDemo"); }
    std::filesystem::path ObjCProgram() const { return m_folder.Path("MorvaApiDemoObjC"); }

    // The demo (the C++ flavour unless told) with the words on the engine's virtual clock, stdout and stderr
    // together; killed after five minutes.
    HostRun Run(const std::vector<std::string>& words) const { return Run(Program(), words); }
    static HostRun Run(const std::filesystem::path& program, const std::vector<std::string>& words)
    {
        std::string command = "timeout 300 '" + program.string() + "' --virtual";
        for (const std::string& word : words)
            command += " '" + word + "'";
        command += " 2>&1";
        HostRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return run;
        char buffer[4096];
        for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.output.append(buffer, read);
        run.status = pclose(pipe);
        return run;
    }

    // Each flavour's writable folder (the C++ one's beside it, the Objective-C one's in its main bundle) holding a
    // copy of the map folder (none when empty), as an install leaves it, and the project's speech voice, as the
    // demo's voice step leaves it.
    void Leave(const std::filesystem::path& map) const
    {
        const std::filesystem::path voice =
            MorvaTest::SourceFolder() / "Tests" / "Support" / "Audio" / "Voices" / "en-tts";
        for (const std::filesystem::path& documents :
             {std::filesystem::path(m_folder.Path("Documents")),
              std::filesystem::path(m_folder.Path("Resources/MorvaApiDemoObjC/Documents"))})
        {
            const std::filesystem::path maps = documents / "maps";
            std::filesystem::remove_all(documents);
            std::filesystem::create_directories(maps);
            if (!map.empty())
                std::filesystem::copy(map, maps / map.filename(), std::filesystem::copy_options::recursive);
            std::filesystem::create_directories(documents / "res" / "voices");
            std::filesystem::copy(voice, documents / "res" / "voices" / voice.filename(),
                                  std::filesystem::copy_options::recursive);
        }
    }

private:
    MorvaTest::TempFolder m_folder;
    bool m_bLaidOut = false;
};

// The output's lines that begin with the prefix, without it.
inline std::vector<std::string> LinesAfter(const std::string& output, const std::string& prefix)
{
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line.substr(prefix.size()));
    return lines;
}
}  // namespace AppsTest
