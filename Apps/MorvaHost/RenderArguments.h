#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The words of the host's render command after its name:
//
//   render OUT.png [--size WIDTHxHEIGHT] [--samples COUNT] [--gui]
//
// 1024x768, no multisampling and no developer GUI unless given; the first word after them starts the host's folders.
namespace MorvaHost
{
struct RenderArguments
{
    std::string picture;  // the PNG written
    int width = 1024;
    int height = 768;
    int samples = 0;
    bool gui = false;  // the developer GUI's panels over the frame
};

struct RenderWords
{
    RenderArguments arguments;
    size_t used = 0;
    std::string error;
};

RenderWords ReadRenderWords(const std::vector<std::string>& words);
extern const char* const kRenderUsage;
}  // namespace MorvaHost
