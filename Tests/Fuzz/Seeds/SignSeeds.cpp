// Seeds of the sign record: records of the map writer behind the layout byte (1 united, 0 with a palette); and for
// the signpost analysis, the records the map builder writes for a motorway's exits and destinations, each behind
// its layout and road flags and followed by the texts its lines point into.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapBuilder/Network/GuidanceNetworks.h"
#include "MapBuilder/Network/Signposts.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Output/SignFile.h"
#include "MapWriter/Signs/SignRecord.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace MorvaFuzz
{
namespace
{
// The motorway with two ramps: node 2 exit 56, where ramp 2 leaves; ramp 3 leaves at 3 towards Menton (D6007, a
// hospital, white), and way 4 goes on from its end.
void AddBuilderRecords(const CSeedFolder& seeds)
{
    const MapBuilder::RoadNetwork network = MapBuilderTest::MotorwayWithTwoRamps();
    MapBuilder::GuidanceExtract extract;
    extract.exits = {{2, {}, "56", "Monaco"}};
    extract.waySigns[3] = {
        {{"Menton", "Roquebrune-Cap-Martin et plus loin encore"}, {"D6007"}, {}, {"hospital"}, {"white"}}, {}, "57"};
    extract.waySigns[4] = {{{"Roquebrune"}, {"A8", "E80"}, {"Avenue de Verdun"}, {}, {}}, {}, ""};
    MapBuilder::RoadGuidance guidance;
    MapBuilder::AddSignposts(network, extract, guidance);
    std::map<std::string, uint32_t> offsets;
    MapWriter::Bytes texts;
    for (const std::string& text : MapBuilder::SignTexts(guidance))
    {
        offsets[text] = static_cast<uint32_t>(texts.size());
        texts.insert(texts.end(), text.begin(), text.end());
        texts.push_back(0);
    }
    const MapBuilder::SignFile file = MapBuilder::EncodeSignFile(guidance, network.roads.size(), offsets, {});
    std::vector<uint32_t> starts;
    for (const uint32_t offset : file.signOffsets)
    {
        if (offset != MapBuilder::kNoSideRecord)
            starts.push_back(offset);
    }
    std::sort(starts.begin(), starts.end());
    for (size_t i = 0; i < starts.size(); ++i)
    {
        const uint32_t end = i + 1 < starts.size() ? starts[i + 1] : static_cast<uint32_t>(file.content.size());
        for (const uint8_t roads : {0, 2, 6})  // off motorways, leaving one, going on along it
        {
            MapWriter::Bytes bytes{roads};
            bytes.insert(bytes.end(), file.content.begin() + starts[i], file.content.begin() + end);
            bytes.insert(bytes.end(), texts.begin(), texts.end());
            seeds.Add("SignpostAnalysisFuzzer", "builder-" + std::to_string(i) + "-" + std::to_string(roads), bytes);
        }
    }
}
}  // namespace

void WriteSignSeeds(const CSeedFolder& seeds)
{
    AddBuilderRecords(seeds);
    MapWriter::Signpost plain;
    plain.roadOffsets = {0x40, 0x80};
    plain.lines = {{0x31, 0, 12}, {0x60, 0, 40}};
    plain.paletteIndex = 3;
    MapWriter::Signpost viewed = plain;
    viewed.junctionView = 0xC0000000 | 7 << 2;
    for (const auto colours : {MapWriter::ESignColours::Inline, MapWriter::ESignColours::Palette})
    {
        const bool united = colours == MapWriter::ESignColours::Inline;
        MapWriter::Bytes bytes{static_cast<uint8_t>(united ? 1 : 0)};
        MapWriter::AppendBytes(bytes, MapWriter::EncodeSignRecord({plain, viewed}, colours));
        seeds.Add("SignRecordFuzzer", united ? "united" : "palette", bytes);
    }
}
}  // namespace MorvaFuzz
