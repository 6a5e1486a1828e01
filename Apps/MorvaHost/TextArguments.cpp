#include "MorvaHost/TextArguments.h"

#include <cstdlib>

namespace MorvaHost
{
const char* const kTextUsage =
    "text \"TEXT\" OUT.png [--font NAME] [--size POINTS] [--outline WIDTH] [--width PIXELS]";

namespace
{

// A number that is the whole word, within bounds.
bool ReadNumber(const std::string& word, double low, double high, double& value)
{
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size() && value >= low && value <= high;
}
}  // namespace

TextWords ReadTextWords(const std::vector<std::string>& words)
{
    TextWords read;
    if (words.size() < 2 || words[0].empty() || words[1].empty())
    {
        read.error = std::string("the text command needs a text and the picture to write: ") + kTextUsage;
        return read;
    }
    read.arguments.text = words[0];
    read.arguments.picture = words[1];
    read.used = 2;
    while (read.used + 1 < words.size() && words[read.used].rfind("--", 0) == 0)
    {
        const std::string& option = words[read.used];
        const std::string& value = words[read.used + 1];
        double number = 0;
        if (option == "--font" && !value.empty())
            read.arguments.font = value;
        else if (option == "--size" && ReadNumber(value, 1, 512, number))
            read.arguments.size = static_cast<int>(number);
        else if (option == "--outline" && ReadNumber(value, 0, 64, number))
            read.arguments.outline = static_cast<float>(number);
        else if (option == "--width" && ReadNumber(value, 1, 4096, number))
            read.arguments.maxWidth = static_cast<int>(number);
        else
        {
            read.error = "cannot read " + option + " " + value + ": " + kTextUsage;
            return read;
        }
        read.used += 2;
    }
    if (read.used < words.size() && words[read.used].rfind("--", 0) == 0)
        read.error = words[read.used] + " needs a value: " + kTextUsage;
    return read;
}
}  // namespace MorvaHost
