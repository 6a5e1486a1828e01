/*
 * Reads the words of the render and labels commands with one parser. ReadPictureWords walks the
 * words and calls back twice: for the number of values an option takes, and to store them, where a
 * non-empty string is the error.
 */
#include "MorvaHost/RenderArguments.h"

#include "MorvaHost/Words/ArgumentWords.h"

namespace MorvaHost
{
const char* const kRenderUsage = "render OUT.png [--size WIDTHxHEIGHT] [--samples COUNT] [--gui]";
const char* const kLabelsUsage = "labels OUT.png [--size WIDTHxHEIGHT] [--samples COUNT] [--gui]";

RenderWords ReadRenderWords(const std::string& command, const std::vector<std::string>& words)
{
    RenderWords read;
    RenderArguments& arguments = read.arguments;
    arguments.labels = command == "labels";
    const PictureWords taken = ReadPictureWords(
        command, words, [](const std::string& option) { return option == "--gui" ? 0u : 1u; },
        [&arguments](const std::string& option, const std::vector<std::string>& values)
        {
            if (option == "--gui")
            {
                arguments.gui = true;
                return std::string();
            }
            const std::string& value = values.front();
            // An unknown option ends up like a bad value: "--foo 3" gives "cannot read --foo 3".
            const bool known = (option == "--size" && ReadSizeWord(value, arguments.width, arguments.height)) ||
                               (option == "--samples" && ReadCountWord(value, 0, 16, arguments.samples));
            return known ? std::string() : "cannot read " + option + " " + value;
        });
    arguments.picture = taken.picture;
    read.used = taken.used;
    // The picture and the used count are handed on even with an error, so callers must look at the
    // error first.
    if (!taken.error.empty())
        read.error = taken.error + ": " + (arguments.labels ? kLabelsUsage : kRenderUsage);
    return read;
}
}  // namespace MorvaHost
