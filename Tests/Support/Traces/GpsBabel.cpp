/*
 * Converts a GPX text to NMEA by running the gpsbabel command on files in a temporary folder, and
 * turns each way the run can fail into a message. Shell runs the command line and hands back its
 * output and exit status, from which GpxToNmea picks the result.
 */
#include "Support/Traces/GpsBabel.h"

#include "Support/Environment/TempFolder.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace MorvaTest::Traces
{
namespace
{
constexpr int kMissing = 127;     // the shell's "command not found"
constexpr int kTimedOut = 124;    // timeout(1) stopped it
constexpr int kKilled = 128 + 9;  // timeout(1) had to kill it

struct Run
{
    std::string output;
    int status = -1;  // the exit status, -1 when the command did not exit
};

Run Shell(const std::string& command)
{
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    // Reads to the end of the output before pclose, so that the command cannot block on a full
    // pipe while it is being waited for.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
        run.output += static_cast<char>(c);
    const int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}
}  // namespace

GpsBabelNmea GpxToNmea(std::string_view gpx, std::chrono::seconds deadline)
{
    const TempFolder folder;
    folder.WriteFile("in.gpx", gpx);
    // The temporary folder's path holds no quote.
    const Run run = Shell("command -v gpsbabel >/dev/null || exit " + std::to_string(kMissing) + "; timeout -k 5 " +
                          std::to_string(deadline.count()) + " gpsbabel -i gpx -f '" + folder.Path("in.gpx") +
                          "' -o nmea -F '" + folder.Path("out.nmea") + "' 2>&1");
    GpsBabelNmea result;
    // Failure stays empty only when the command exits with 0 and the output file has content. A
    // status of 124 means the command was stopped at the deadline, 137 that it had to be killed 5
    // s later; a status of -1 falls under the general failure.
    if (run.status == kMissing)
        result.failure = "gpsbabel is not installed (scripts/install-deps.sh installs it)";
    else if (run.status == kTimedOut || run.status == kKilled)
        result.failure = "gpsbabel did not finish within " + std::to_string(deadline.count()) + " s";
    else if (run.status != 0)
        result.failure = "gpsbabel failed (exit status " + std::to_string(run.status) + "): " + run.output;
    else if ((result.nmea = folder.ReadFile("out.nmea")).empty())
        result.failure = "gpsbabel wrote no NMEA: " + run.output;
    return result;
}
}  // namespace MorvaTest::Traces
