/*
 * Reads the text and the picture first, then pairs of option and value until a word that does not
 * start with "--", counting in used the words taken. "Hi a.png --size 20 data" gives used = 4, so
 * the caller can go on at "data". The first pair that cannot be read sets error and ends the
 * reading, with the arguments read before it left in place.
 */
#include "MorvaHost/TextArguments.h"

#include "MorvaHost/Words/ArgumentWords.h"

namespace MorvaHost
{
const char* const kTextUsage =
    "text \"TEXT\" OUT.png [--font NAME] [--size POINTS] [--outline WIDTH] [--width PIXELS]";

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
        else if (option == "--size" && ReadNumberWord(value, 1, 512, number))
            read.arguments.size = static_cast<int>(number);
        else if (option == "--outline" && ReadNumberWord(value, 0, 64, number))
            read.arguments.outline = static_cast<float>(number);
        else if (option == "--width" && ReadNumberWord(value, 1, 4096, number))
            read.arguments.maxWidth = static_cast<int>(number);
        else
        {
            read.error = "cannot read " + option + " " + value + ": " + kTextUsage;
            return read;
        }
        read.used += 2;
    }
    // The loop stops at an option in last place because there is no value to pair it with; that is
    // reported here and not left to pass as a folder.
    if (read.used < words.size() && words[read.used].rfind("--", 0) == 0)
        read.error = words[read.used] + " needs a value: " + kTextUsage;
    return read;
}
}  // namespace MorvaHost
