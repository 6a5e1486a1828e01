#pragma once

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace AppsTest
{
// A copy of the map folder the build made from the Monaco extract in the maps storage folder of the data folder,
// with the world map of its borders ("wcl") beside it as the host's default maps have it: the Monaco copy, empty
// when the build made none.
inline std::filesystem::path CopyDefaultMap(const MorvaTest::TempFolder& data)
{
    const std::filesystem::path maps = std::filesystem::path(data.Path()) / "maps";
    try
    {
        MorvaTest::CopyBuiltMaps(MorvaTest::kBuiltExtracts[0], maps);
    }
    catch (const std::runtime_error&)
    {
        return {};
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(maps))
        if (entry.is_directory() && entry.path().filename().string().starts_with("mco.osm."))
            return entry.path();
    return {};
}

struct HostRun
{
    int status = -1;  // as waitpid gives it
    std::string output;
};

// What the shell command prints, its stdout (a host's stderr joined to it by the command).
inline HostRun RunShell(const std::string& command)
{
    HostRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.output.append(buffer.data(), read);
    run.status = pclose(pipe);
    return run;
}

// The host with the command's words on a resources folder and the data folder, stdout and stderr together; killed
// after five minutes. The shell runs first, before the host, what the test gives it (limits the host inherits).
// RunHost takes the resources the build installs beside the host.
inline HostRun RunHostOn(const std::string& resources, const MorvaTest::TempFolder& data,
                         const std::vector<std::string>& words = {}, const std::string& shellFirst = {})
{
    std::string command = shellFirst + "timeout 300 '" + MorvaTest::HostProgram().string() + "'";
    for (const std::string& word : words)
        command += " '" + word + "'";
    return RunShell(command + " '" + resources + "' '" + data.Path() + "' 2>&1");
}

inline HostRun RunHost(const MorvaTest::TempFolder& data, const std::vector<std::string>& words = {},
                       const std::string& shellFirst = {})
{
    return RunHostOn(MorvaTest::HostResources().string(), data, words, shellFirst);
}

// The percentages of the progress bar's lines of the label ("[#####.....]  50% deu: 705536 of 1411072 bytes").
inline std::vector<int> BarPercentages(const std::string& output, const std::string& label)
{
    std::vector<int> percentages;
    std::stringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        const MorvaTest::MatchGroups bar =
            MorvaTest::WholeMatch(line, R"(\[[#.]{10}\] +([0-9]+)% )" + label + R"(: [0-9]+ of [0-9]+ bytes)");
        if (!bar.empty())
            percentages.push_back(std::stoi(bar[1]));
    }
    return percentages;
}

// What the host printed but the lines of the machine's time and free disk space.
inline std::string WithoutMachineLines(const std::string& output)
{
    std::string kept;
    std::stringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.starts_with("time: ") && !line.starts_with("files: "))
            kept += line + "\n";
    }
    return kept;
}

// No line the engine logged at level Error, nor the speed-camera database's note on a map folder without one.
inline void ExpectNoErrorLine(const HostRun& run)
{
    EXPECT_FALSE(MorvaTest::ContainsMatch(run.output, R"((^|\n)E [0-9]{2}/[0-9]{2}/[0-9]{2} )")) << run.output;
    EXPECT_EQ(run.output.find("Unable to open speedcams db file"), std::string::npos) << run.output;
}

// The A8 eastwards past exit 56, whose arrowed and signed lanes the "monaco-guidance" map holds, and off at exit 57
// to where its ramp comes into the roundabout beyond: that map copied into the data folder and the drive between the
// ends written by the host's drive command as the NMEA log.
struct GuidanceA8Drive
{
    std::string from = "43.74413, 7.34906";
    std::string to = "43.74715, 7.38446";
    HostRun drive;
};

inline GuidanceA8Drive DriveTheGuidanceA8(const MorvaTest::TempFolder& data, const std::string& nmea)
{
    std::filesystem::copy(MorvaTest::GuidanceMapsFolder(), std::filesystem::path(data.Path()) / "maps",
                          std::filesystem::copy_options::recursive);
    GuidanceA8Drive a8;
    a8.drive = RunHost(data, {"drive", a8.from, a8.to, nmea, "--virtual"});
    return a8;
}

// An NMEA sentence with its checksum made anew (after its fields were changed).
inline std::string WithChecksum(const std::string& sentence)
{
    const std::string body = sentence.substr(1, sentence.find('*') - 1);
    unsigned char sum = 0;
    for (const char c : body)
        sum ^= static_cast<unsigned char>(c);
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", sum);
    return "$" + body + "*" + hex;
}
}  // namespace AppsTest
