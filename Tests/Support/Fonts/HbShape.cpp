/*
 * Runs hb-shape on a text and parses the glyph list it prints. The text travels in a file of a
 * temporary folder, so its quotes and other special characters never reach the shell.
 */
#include "Support/Fonts/HbShape.h"

#include "Support/Environment/TempFolder.h"

#include <cstdio>
#include <memory>
#include <regex>
#include <stdexcept>

namespace MorvaTest
{
namespace
{
std::string Run(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run: " + command);
    std::string output;
    char buffer[4096];
    // A read of zero bytes, at the end of the output or on an error, ends the loop.
    while (size_t read = fread(buffer, 1, sizeof(buffer), pipe.get()))
        output.append(buffer, read);
    return output;
}
}  // namespace

std::vector<HbGlyph> HbShape(const std::filesystem::path& font, const std::string& text, const std::string& direction)
{
    TempFolder folder;
    folder.WriteFile("text.txt", text);
    std::string command = "hb-shape --no-glyph-names --font-funcs=ot --single-par";
    if (!direction.empty())
        command += " --direction=" + direction;
    command += " --text-file='" + folder.Path("text.txt") + "' '" + font.string() + "' 2>&1";
    const std::string output = Run(command);

    // [gid=cluster@dx,dy+advance|...]
    static const std::regex glyphPattern(R"((\d+)=(\d+)(?:@(-?\d+),(-?\d+))?\+(-?\d+))");
    // Error output shares the pipe, so text that does not open with a bracket is taken for a
    // message and passed on in the exception.
    if (output.empty() || output.front() != '[')
        throw std::runtime_error("hb-shape said: " + output);
    std::vector<HbGlyph> glyphs;
    // The search steps over brackets and bars: "[5=0+600|7=1@10,-20+0]" gives glyph 5 in cluster 0
    // with advance 600 and no offsets, then glyph 7 in cluster 1 with offsets 10 and -20.
    for (auto match = std::sregex_iterator(output.begin(), output.end(), glyphPattern);
         match != std::sregex_iterator(); ++match)
    {
        HbGlyph glyph;
        glyph.m_nGlyph = static_cast<uint32_t>(std::stoul((*match)[1]));
        glyph.m_nCluster = static_cast<uint32_t>(std::stoul((*match)[2]));
        glyph.m_nOffsetX = (*match)[3].matched ? std::stoi((*match)[3]) : 0;
        glyph.m_nOffsetY = (*match)[4].matched ? std::stoi((*match)[4]) : 0;
        glyph.m_nAdvance = std::stoi((*match)[5]);
        glyphs.push_back(glyph);
    }
    return glyphs;
}
}  // namespace MorvaTest
