/*
 * Turns text into lines, either from a string or from the output of a node process read through a
 * pipe.
 */
#include "Support/Environment/OutputLines.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <utility>

namespace MorvaTest
{
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline stops at the end of the stream, so an empty text gives no lines and "a\n\nb" gives
    // "a", "" and "b".
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> RunNodeScript(const std::filesystem::path& script, const std::vector<std::string>& arguments)
{
    std::string command = "node '" + script.string() + "'";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    // Without this, error output would bypass the pipe, since popen captures standard output
    // alone.
    command += " 2>&1";
    std::vector<std::string> lines;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return lines;
    std::string line;
    for (int c = 0; (c = std::fgetc(pipe.get())) != EOF;)
        if (c == '\n')
            lines.push_back(std::exchange(line, {}));
        else
            line += static_cast<char>(c);
    return lines;
}
}  // namespace MorvaTest
