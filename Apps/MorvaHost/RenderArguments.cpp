#include "MorvaHost/RenderArguments.h"

#include <cstdio>

namespace MorvaHost
{
const char* const kRenderUsage = "render OUT.png [--size WIDTHxHEIGHT] [--samples COUNT] [--gui]";

namespace
{
// A whole word of digits, within bounds.
bool ReadCount(const std::string& word, int low, int high, int& value)
{
    int read = 0;
    return std::sscanf(word.c_str(), "%d%n", &value, &read) == 1 && read == static_cast<int>(word.size()) &&
           value >= low && value <= high;
}

bool ReadSize(const std::string& word, int& width, int& height)
{
    const size_t cross = word.find('x');
    return cross != std::string::npos && ReadCount(word.substr(0, cross), 16, 4096, width) &&
           ReadCount(word.substr(cross + 1), 16, 4096, height);
}
}  // namespace

RenderWords ReadRenderWords(const std::vector<std::string>& words)
{
    RenderWords read;
    if (words.empty() || words[0].empty() || words[0].rfind("--", 0) == 0)
    {
        read.error = std::string("the render command needs the picture to write: ") + kRenderUsage;
        return read;
    }
    read.arguments.picture = words[0];
    read.used = 1;
    while (read.used < words.size() && words[read.used].rfind("--", 0) == 0)
    {
        const std::string& option = words[read.used];
        if (option == "--gui")
        {
            read.arguments.gui = true;
            ++read.used;
            continue;
        }
        if (read.used + 1 == words.size())
            break;
        const std::string& value = words[read.used + 1];
        const bool known = (option == "--size" && ReadSize(value, read.arguments.width, read.arguments.height)) ||
                           (option == "--samples" && ReadCount(value, 0, 16, read.arguments.samples));
        if (!known)
        {
            read.error = "cannot read " + option + " " + value + ": " + kRenderUsage;
            return read;
        }
        read.used += 2;
    }
    if (read.used < words.size() && words[read.used].rfind("--", 0) == 0)
        read.error = words[read.used] + " needs a value: " + kRenderUsage;
    return read;
}
}  // namespace MorvaHost
