#pragma once

#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace AppsTest
{
// The demo (the C++ flavour unless told) with the words, stdout and stderr together; killed after five minutes.
inline HostRun RunDemo(const std::vector<std::string>& words,
                       const std::filesystem::path& program = MorvaTest::ApiDemoProgram())
{
    std::string command = "timeout 300 '" + program.string() + "'";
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

// Each flavour's writable folder (the C++ one's beside it, the Objective-C one's in its main bundle) emptied, then
// holding a copy of the map folder (none when empty), as an install leaves it.
inline void LeaveInTheDemosFolder(const std::filesystem::path& map)
{
    for (const std::filesystem::path& documents :
         {MorvaTest::ApiDemoProgram().parent_path() / "Documents",
          MorvaTest::ApiDemoObjCProgram().parent_path() / "Resources" / "MorvaApiDemoObjC" / "Documents"})
    {
        const std::filesystem::path maps = documents / "maps";
        std::filesystem::remove_all(documents);
        std::filesystem::create_directories(maps);
        if (!map.empty())
            std::filesystem::copy(map, maps / map.filename(), std::filesystem::copy_options::recursive);
    }
}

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
