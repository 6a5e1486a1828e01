/*
 * Runs Python scripts with Pillow in a child process and returns what the child printed as part of
 * the failure text. Decoding builds on this: Pillow saves the file as an RGBA PNG beside it, which
 * ReadPng then loads.
 */
#include "Support/Pictures/PillowPeer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace MorvaTest
{
std::string RunPillow(const std::string& script, const std::string& arguments)
{
    // The process id keeps test processes that run at the same time from overwriting each other's
    // script.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("morva-pillow-" + std::to_string(::getpid()) + ".py");
    std::ofstream(file) << "import sys\nfrom PIL import Image\n" << script << "\n";
    const std::string command = "/usr/bin/python3 '" + file.string() + "' " + arguments + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "cannot start /usr/bin/python3";
    char buffer[512];
    // Reads to the end before pclose, so the child cannot block on a full pipe.
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    const int status = pclose(pipe);
    std::filesystem::remove(file);
    return status == 0 ? std::string() : "Pillow (python3-pil) failed: " + output;
}

std::string DecodeWithPillow(const std::string& file, CPicture& picture)
{
    const std::string png = file + ".pillow.png";
    if (std::string failed = RunPillow("Image.open(sys.argv[1]).convert('RGBA').save(sys.argv[2])", file + " " + png);
        !failed.empty())
        return failed;
    return ReadPng(png, picture) ? std::string() : "cannot read " + png;
}
}  // namespace MorvaTest
