// Seeds of the sign record: records of the map writer behind the layout byte (1 united, 0 with a palette).
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Signs/SignRecord.h"

#include <string>
#include <vector>

namespace MorvaFuzz
{
void WriteSignSeeds(const CSeedFolder& seeds)
{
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
