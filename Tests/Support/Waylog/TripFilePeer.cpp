/*
 * Runs one command of a Python script through the shell and loads what it prints as JSON. The
 * public functions differ only in the command they pass to RunReader, whose empty result means
 * success.
 */
#include "Support/Waylog/TripFilePeer.h"

#include "Support/Environment/BuildPaths.h"

#include <cstdio>

namespace MorvaTest
{
namespace
{
std::string RunReader(const std::string& command, const std::string& path, Root::JSONObject& decoded)
{
    const std::string script = (SourceFolder() / "Tests/Waylog/Peer/tripfile.py").string();
    // Error output joins the pipe, so a failure text carries the script's own message.
    const std::string line = "/usr/bin/python3 '" + script + "' " + command + " '" + path + "' 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr)
        return "cannot start /usr/bin/python3";
    std::string output;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    const int status = pclose(pipe);
    // popen succeeds once the shell has started, so a missing python3 shows up here, as a nonzero
    // status with the shell's message in output.
    if (status != 0)
        return "tripfile.py " + command + " failed: " + output;
    if (!decoded.Load(output.c_str(), output.size()))
        return "tripfile.py " + command + " printed no JSON: " + output;
    return {};
}
}  // namespace

std::string DecodeTripFile(const std::string& file, Root::JSONObject& decoded)
{
    return RunReader("decode", file, decoded);
}

std::string DecodeTripGroup(const std::string& folder, Root::JSONObject& decoded)
{
    return RunReader("group", folder, decoded);
}

std::string ReadTripListing(const std::string& file, Root::JSONObject& decoded)
{
    return RunReader("listing", file, decoded);
}

std::string ReadNmeaFixes(const std::string& file, Root::JSONObject& decoded)
{
    return RunReader("nmea", file, decoded);
}
}  // namespace MorvaTest
