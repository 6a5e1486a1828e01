#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The words of the host's text command after its name:
//
//   text "TEXT" OUT.png [--font NAME] [--size POINTS] [--outline WIDTH] [--width PIXELS]
//
// The font is a logical font ("regular", "bold", "italic", "roadsigns", "MorvaIcons"; "regular" unless given), the
// size 16, no outline and no wrapping unless given; the first word after them starts the host's folders.
namespace MorvaHost
{
struct TextArguments
{
    std::string text;
    std::string picture;  // the PNG written
    std::string font = "regular";
    int size = 16;
    float outline = 0.0f;
    int maxWidth = 0;
};

struct TextWords
{
    TextArguments arguments;
    size_t used = 0;
    std::string error;
};

TextWords ReadTextWords(const std::vector<std::string>& words);
extern const char* const kTextUsage;
}  // namespace MorvaHost
