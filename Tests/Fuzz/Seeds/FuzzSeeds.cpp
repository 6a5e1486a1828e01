// Writes the seed corpora of every fuzz target into the folder given, one folder per target, from the tests'
// fixture writers and the engine's own writers.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/FuzzRoots.h"

#include <cstdio>
#include <filesystem>

namespace MorvaFuzz
{
void CSeedFolder::Add(std::string_view target, std::string_view name, const MorvaTest::Bytes& bytes) const
{
    const std::string folder = m_strFolder + "/" + std::string(target);
    std::filesystem::create_directories(folder);
    WriteFile(folder + "/" + std::string(name), bytes.data(), bytes.size());
}

void CSeedFolder::Add(std::string_view target, std::string_view name, std::string_view text) const
{
    Add(target, name, MorvaTest::Bytes(text.begin(), text.end()));
}
}  // namespace MorvaFuzz

int main(int argc, char** argv)
{
    // An option is no folder: "--help" would otherwise fill a folder of that name in the checkout.
    if (argc != 2 || argv[1][0] == '-')
    {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const MorvaFuzz::CSeedFolder seeds(std::filesystem::absolute(argv[1]).string());
    MorvaFuzz::WriteFileSeeds(seeds);
    MorvaFuzz::WriteTextSeeds(seeds);
    MorvaFuzz::WriteStateSeeds(seeds);
    MorvaFuzz::WriteCodecSeeds(seeds);
    MorvaFuzz::WriteMapReaderSeeds(seeds);
    MorvaFuzz::WriteObjectIdSeeds(seeds);
    MorvaFuzz::WriteRoadSeeds(seeds);
    MorvaFuzz::WriteNameSeeds(seeds);
    MorvaFuzz::WriteObjectBlockSeeds(seeds);
    MorvaFuzz::WriteRoadSignSeeds(seeds);
    MorvaFuzz::WriteMeshSeeds(seeds);
    MorvaFuzz::WriteLaneSeeds(seeds);
    MorvaFuzz::WriteTurnSeeds(seeds);
    MorvaFuzz::WriteRibbonSeeds(seeds);
    MorvaFuzz::WritePathGeometrySeeds(seeds);
    MorvaFuzz::WriteGraphSeeds(seeds);
    MorvaFuzz::WriteTrafficSeeds(seeds);
    MorvaFuzz::WriteCustomPoiSeeds(seeds);
    MorvaFuzz::WriteRouteJsonSeeds(seeds);
    MorvaFuzz::WriteLegacyItfSeeds(seeds);
    MorvaFuzz::WriteQuadTreePoiSeeds(seeds);
    MorvaFuzz::WriteSignSeeds(seeds);
    MorvaFuzz::WritePoiSeeds(seeds);
    MorvaFuzz::WriteSearchSeeds(seeds);
    MorvaFuzz::WriteCountriesInfoSeeds(seeds);
    MorvaFuzz::WriteOnlineRouteSeeds(seeds);
    MorvaFuzz::WriteInterpolationDiagnosticsSeeds(seeds);
    MorvaFuzz::WriteSkinSeeds(seeds);
    MorvaFuzz::WriteAudioSeeds(seeds);
    MorvaFuzz::WriteTextureSeeds(seeds);
    MorvaFuzz::WriteSceneSeeds(seeds);
    MorvaFuzz::WriteWaylogSeeds(seeds);
    MorvaFuzz::WriteFontSeeds(seeds);
    return 0;
}
