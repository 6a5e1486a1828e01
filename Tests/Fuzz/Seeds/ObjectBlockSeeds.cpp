// Seeds of ObjectBlockFuzzer: a selector byte (0 brunnels, 1 exits, 2 borders, 3 city centres), then a block
// written by the map writer as it lies at position 1000 of its file.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Objects/BorderBlock.h"
#include "MapWriter/Objects/BrunnelBlock.h"
#include "MapWriter/Objects/CityCenterBlock.h"
#include "MapWriter/Objects/ExitBlock.h"

namespace MorvaFuzz
{
namespace
{
constexpr uint32_t kPosition = 1000;

MapWriter::Bytes Selected(uint8_t kind, const MapWriter::Bytes& block)
{
    MapWriter::Bytes input{kind};
    MapWriter::AppendBytes(input, block);
    return input;
}
}  // namespace

void WriteObjectBlockSeeds(const CSeedFolder& seeds)
{
    const MapWriter::BrunnelBlock brunnels{
        {{{{1000000, 5000000}, {1000010, 4999995}, {1000007, 4999997}}, true, false, {}},
         {{{700000, 5000100}}, false, true, {}}},
        {}};
    seeds.Add("ObjectBlockFuzzer", "brunnels", Selected(0, MapWriter::EncodeBrunnelBlock(brunnels)));
    const MapWriter::ExitBlock exits{{{{1000000, 5000000}, -1, 16, 32}, {{-17999990, 0}, 5, 17, 33}}, 3, {}, {}};
    seeds.Add("ObjectBlockFuzzer", "exits", Selected(1, MapWriter::EncodeExitBlock(exits, kPosition)));
    const MapWriter::BorderBlock borders{{{7, {{100, -200}, {-32668, 32567}}, {}}, {1, {{5, 6}}, {}}}, {}, {}, {}};
    seeds.Add("ObjectBlockFuzzer", "borders", Selected(2, MapWriter::EncodeBorderBlock(borders, kPosition)));
    const MapWriter::Bytes centres =
        MapWriter::EncodeCityCenterBlock({{0, {{{1340000, 5250000}, 12}, {{1, 2}, -1}}, {}}, {34, {}, {}}});
    seeds.Add("ObjectBlockFuzzer", "city_centres", Selected(3, centres));
}
}  // namespace MorvaFuzz
