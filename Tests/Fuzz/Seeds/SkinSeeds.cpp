// Seeds of the skin and text targets: the shipped skins (Data/resources/res/skin), the test skins
// (Tests/Renderer/Skin/Data) and labels in the scripts the text engine draws.
#include "Fuzz/Seeds/SeedFolder.h"

#include "Support/Environment/BuildPaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace MorvaFuzz
{
namespace
{
std::string ReadSource(const std::string& relative)
{
    std::ifstream in(MorvaTest::SourceFolder() / relative, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The four bytes of a label's choices (font, size, outline and alignment, width), then its text.
std::string Label(char font, char size, char style, char width, const std::string& text)
{
    return std::string{font, size, style, width} + text;
}
}  // namespace

void WriteSkinSeeds(const CSeedFolder& seeds)
{
    seeds.Add("SkinConfigFuzzer", "shipped", ReadSource("Data/resources/res/skin/skin_config.xml"));
    seeds.Add("SkinConfigFuzzer", "parents",
              R"(<skin><set name="default" file="default.xml"/><set name="a" file="a.xml" parent="default"/>)"
              R"(<set name="b" file="b.xml" parent="a,default" hidden="1"/><searching policy="breadth"/></skin>)");
    seeds.Add("SkinFileFuzzer", "shipped", ReadSource("Data/resources/res/skin/default.xml"));
    seeds.Add("SkinFileFuzzer", "night", ReadSource("Data/resources/res/skin/night.xml"));
    seeds.Add("SkinFileFuzzer", "tests", ReadSource("Tests/Renderer/Skin/Data/default.xml"));
    seeds.Add("TextLayoutFuzzer", "latin", Label(0, 12, 6, 0, "Boulevard Albert 1er"));
    seeds.Add("TextLayoutFuzzer", "wrapped", Label(1, 10, 4, char(160), "Place du Casino de Monte-Carlo"));
    seeds.Add("TextLayoutFuzzer", "cyrillic", Label(2, 14, 68, 0, "Москва, Тверская улица"));
    seeds.Add("TextLayoutFuzzer", "arabic", Label(0, 16, char(136), 0, "شارع الملك فيصل 12"));
    seeds.Add("TextLayoutFuzzer", "mixed", Label(0, 8, 0, char(150), "Rue شارع 12 Avenue\nשלום ab"));
    seeds.Add("TextLayoutFuzzer", "signs", Label(3, 8, 8, 0, "A8 E80"));
}
}  // namespace MorvaFuzz
