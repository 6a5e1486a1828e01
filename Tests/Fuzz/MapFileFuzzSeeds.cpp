// Writes small valid map files of every tag into the folder given, as the fuzzer's seed corpus.
#include "Support/MapFileWriter.h"

#include <cstdio>
#include <string>

// Each of the six files carries the same sample text, so a seed differs from the next in its tag
// and, for MapC, in its custom packing. A wrong argument count returns 2 before any file is
// written.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    using MorvaTest::EMapFileTag;
    const std::string folder = argv[1];
    const MorvaTest::Bytes content = MorvaTest::SampleText(1500, 3);
    // XOR with one constant keeps the length and is its own inverse: 0x41 becomes 0x1B, and a
    // second pass gives 0x41 back.
    const auto xor5A = [](const MorvaTest::Bytes& plain)
    {
        MorvaTest::Bytes packed;
        for (unsigned char byte : plain)
            packed.push_back(byte ^ 0x5A);
        return packed;
    };
    const struct
    {
        const char* name;
        EMapFileTag tag;
    } seeds[] = {{"map1", EMapFileTag::Map1}, {"map2", EMapFileTag::Map2}, {"map3", EMapFileTag::Map3},
                 {"map4", EMapFileTag::Map4}, {"map5", EMapFileTag::Map5}, {"mapc", EMapFileTag::MapC}};
    for (const auto& seed : seeds)
    {
        MorvaTest::MapFileWriter writer(seed.tag, 512);
        writer.SetContent(content);
        if (seed.tag == EMapFileTag::MapC)
            writer.SetCustomBlocks({1}, xor5A);
        writer.WriteTo(folder + "/" + seed.name + ".map");
    }
    return 0;
}
